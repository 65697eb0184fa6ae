#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::beginFrame(const Viewport&) { current_ = {}; }

void NullRenderer::endFrame() {
  last_ = current_;
  ++frames_;
  // A callback may ask for another capture: that one waits for the next frame.
  std::vector<std::pair<std::string, CaptureCallback>> answered;
  answered.swap(captures_);
  for (auto& [path, done] : answered) done(false, path);
}

void NullRenderer::captureFrame(const std::string& path, CaptureCallback done) {
  if (done) captures_.emplace_back(path, std::move(done));
}

}  // namespace engine
