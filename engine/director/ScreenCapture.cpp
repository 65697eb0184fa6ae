/*
 * Builds a normalised path under the writable folder and passes it, with the callback, to the
 * director's renderer, which does the capture.
 */
#include "engine/director/ScreenCapture.h"

#include <filesystem>
#include <utility>

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"

namespace engine {

void captureScreen(Renderer::CaptureCallback done, const std::string& filename) {
  std::filesystem::path path = std::filesystem::path(FileUtils::getInstance()->getWritablePath()) / filename;
  Director::getInstance()->getRenderer()->captureFrame(path.lexically_normal().string(), std::move(done));
}

}  // namespace engine
