#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// Saves the next frame the director draws as the PNG file `filename` in the writable
// folder (an absolute path is kept as it is), then calls `done` with whether that
// worked and the file's full path. A renderer without pixels (the null one) answers
// false. The answer comes when that frame ends, never from within this call.
void captureScreen(Renderer::CaptureCallback done, const std::string& filename);

}  // namespace engine
