/*
 * Draws a node's content box as one filled rectangle, with the fill colour kept as the node's own
 * colour and opacity.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

RefPtr<LayerColor> LayerColor::create(const Color4B& color) {
  RefPtr<LayerColor> layer = createNode<LayerColor>();
  layer->setColor(Color3B(color.r, color.g, color.b));
  layer->setOpacity(color.a);
  return layer;
}

RefPtr<LayerColor> LayerColor::create(const Color4B& color, float width, float height) {
  RefPtr<LayerColor> layer = create(color);
  layer->setContentSize(Size(width, height));
  return layer;
}

void LayerColor::draw(Renderer& renderer, const VisitState& self) {
  RectCommand command;
  command.size = getContentSize();
  command.transform = self.toWorld;
  // The visit state already includes the ancestors' tint: alpha 128 under an opacity of 128 fills
  // with 64.
  command.color = Color4B(self.color, self.opacity);
  renderer.drawRect(command);
}

}  // namespace engine
