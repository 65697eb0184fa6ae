#pragma once

#include "engine/base/Rect.h"
#include "engine/render/RenderCommands.h"

namespace engine {

// What visiting the scene tree draws into, in draw order (later draws cover earlier
// ones). One frame is beginFrame, the commands, endFrame. Clips nest: pushClip
// narrows drawing to a world rectangle (in design points) until its popClip.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void beginFrame(const Viewport& viewport) = 0;
  virtual void drawQuad(const QuadCommand& command) = 0;
  virtual void drawText(const TextCommand& command) = 0;
  virtual void drawRect(const RectCommand& command) = 0;
  virtual void drawWebViewFrame(const WebViewFrameCommand& command) = 0;
  virtual void pushClip(const Rect& worldRect) = 0;
  virtual void popClip() = 0;
  virtual void endFrame() = 0;
};

}  // namespace engine
