#pragma once

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour. The colour's alpha becomes the node's opacity.
class LayerColor : public Layer {
 public:
  // The whole design area, or the given size.
  static RefPtr<LayerColor> create(const Color4B& color);
  static RefPtr<LayerColor> create(const Color4B& color, float width, float height);

  void draw(Renderer& renderer, const VisitState& self) override;
};

}  // namespace engine
