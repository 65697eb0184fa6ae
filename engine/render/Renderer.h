#pragma once

#include <functional>
#include <string>

#include "engine/base/Rect.h"
#include "engine/render/RenderCommands.h"

namespace engine {

// What visiting the scene tree draws into, in draw order (later draws cover earlier
// ones). One frame is beginFrame, the commands, endFrame. Clips nest: pushClip
// narrows drawing to a world rectangle (in design points) until its popClip.
class Renderer {
 public:
  // Whether the frame was saved, and the file it went to.
  using CaptureCallback = std::function<void(bool succeeded, const std::string& path)>;

  virtual ~Renderer() = default;

  virtual void beginFrame(const Viewport& viewport) = 0;
  virtual void drawQuad(const QuadCommand& command) = 0;
  virtual void drawText(const TextCommand& command) = 0;
  virtual void drawRect(const RectCommand& command) = 0;
  virtual void drawWebViewFrame(const WebViewFrameCommand& command) = 0;
  virtual void pushClip(const Rect& worldRect) = 0;
  virtual void popClip() = 0;
  virtual void endFrame() = 0;
  // Saves the next frame to finish (this one, between beginFrame and endFrame) as a PNG
  // at `path` and then, within endFrame, calls `done`. A backend that cannot read its
  // pixels back calls `done` with false.
  virtual void captureFrame(const std::string& path, CaptureCallback done) = 0;
};

}  // namespace engine
