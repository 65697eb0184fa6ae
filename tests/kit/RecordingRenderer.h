#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/render/Renderer.h"

namespace kit {

// A renderer that keeps every command of the last finished frame, in draw order, so
// a test can read what was drawn and in which order.
class RecordingRenderer : public engine::Renderer {
 public:
  struct PushClip {
    engine::Rect worldRect;
  };
  struct PopClip {};
  using Command = std::variant<engine::QuadCommand, engine::TextCommand, engine::RectCommand,
                               engine::WebViewFrameCommand, PushClip, PopClip>;

  void beginFrame(const engine::Viewport& viewport) override;
  void drawQuad(const engine::QuadCommand& command) override { current_.push_back(command); }
  void drawText(const engine::TextCommand& command) override { current_.push_back(command); }
  void drawRect(const engine::RectCommand& command) override { current_.push_back(command); }
  void drawWebViewFrame(const engine::WebViewFrameCommand& command) override { current_.push_back(command); }
  void pushClip(const engine::Rect& worldRect) override { current_.push_back(PushClip{worldRect}); }
  void popClip() override { current_.push_back(PopClip{}); }
  void endFrame() override { last_ = std::move(current_); }
  // It keeps commands, not pixels: a capture fails at once.
  void captureFrame(const std::string& path, CaptureCallback done) override {
    if (done) done(false, path);
  }

  const std::vector<Command>& lastFrame() const { return last_; }
  const engine::Viewport& lastViewport() const { return viewport_; }
  // The commands of one kind from the last frame, in draw order.
  template <class T>
  std::vector<T> lastOfKind() const {
    std::vector<T> found;
    for (const Command& command : last_) {
      if (const T* match = std::get_if<T>(&command)) found.push_back(*match);
    }
    return found;
  }

 private:
  std::vector<Command> current_;
  std::vector<Command> last_;
  engine::Viewport viewport_;
};

}  // namespace kit
