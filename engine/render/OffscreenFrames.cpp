/*
 * Hands the director an offscreen renderer, steps it through the requested frames, then reads the
 * target back and encodes it as PNG.
 */
#include "engine/render/OffscreenFrames.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "engine/director/DesignSize.h"
#include "engine/director/Director.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

bool renderFramesToPng(int frames, const std::string& pngPath, float frameSeconds) {
  Director* director = Director::getInstance();
  if (frames < 1 || !director->isAnimating()) {
    log("offscreen: nothing drawn for %s: ask for at least one frame, after a scene runs", pngPath.c_str());
    return false;
  }
  Size frame = director->getOpenGLView() ? director->getOpenGLView()->getFrameSize() : kDesignSize;
  // Frame sizes are floats, so they are rounded: 719.6 gives 720 pixels where a plain cast would
  // give 719.
  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(static_cast<int>(std::lround(frame.width)),
                                                                       static_cast<int>(std::lround(frame.height)));
  // createOffscreen has already logged the reason, which keeps a failure to one line.
  if (!renderer) return false;
  // Ownership moves to the director next. A step could replace and destroy the renderer, so this
  // pointer is compared with the current one before it is dereferenced.
  SdlRenderer* drawing = renderer.get();
  director->setRenderer(std::move(renderer));
  for (int i = 0; i < frames; ++i) director->step(frameSeconds);

  // The offscreen target still holds the last frame once it has ended.
  if (director->getRenderer() != drawing) {
    log("offscreen: the renderer was replaced while the frames played; %s not written", pngPath.c_str());
    return false;
  }
  std::shared_ptr<PictureData> last = drawing->readPixels();
  if (!last) {
    log("offscreen: the last frame cannot be read back; %s not written", pngPath.c_str());
    return false;
  }
  return last->saveToPng(pngPath);
}

}  // namespace engine
