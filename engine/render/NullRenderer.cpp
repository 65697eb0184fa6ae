#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::beginFrame(const Viewport&) { current_ = {}; }

void NullRenderer::endFrame() {
  last_ = current_;
  ++frames_;
}

}  // namespace engine
