/*
 * Begins each frame with an empty list, as endFrame() moved the previous one out.
 */
#include "tests/kit/RecordingRenderer.h"

namespace kit {

void RecordingRenderer::beginFrame(const engine::Viewport& viewport) {
  viewport_ = viewport;
  current_.clear();
}

}  // namespace kit
