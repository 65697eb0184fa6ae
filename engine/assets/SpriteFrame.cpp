/*
 * Builds sprite frames from a sheet's description or from a whole texture, and works out the
 * texture area a frame covers.
 */
#include "engine/assets/SpriteFrame.h"

#include <utility>

namespace engine {

SpriteFrame::SpriteFrame(SpriteSheetFrame description, RefPtr<Texture> texture)
    : description_(std::move(description)), texture_(std::move(texture)) {}

// `texture` must not be null: its size is read here.
RefPtr<SpriteFrame> SpriteFrame::createWithTexture(const std::string& name, Texture* texture) {
  SpriteSheetFrame whole;
  whole.name = name;
  whole.rect = Rect(Vec2(), texture->getContentSize());
  whole.originalSize = texture->getContentSize();
  return makeRef<SpriteFrame>(std::move(whole), RefPtr<Texture>(texture));
}

Rect SpriteFrame::getTextureRegion() const {
  const Rect& rect = description_.rect;
  if (!description_.rotated) return rect;
  // A picture drawn 30×50 but stored turned covers 50×30 texture pixels from the same origin.
  return {rect.origin, Size(rect.size.height, rect.size.width)};
}

}  // namespace engine
