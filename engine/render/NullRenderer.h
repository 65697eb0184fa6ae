#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A renderer that draws nothing: for tests and headless runs. It only counts what a
// frame asked for, so a test can tell that a node drew at all. Having no pixels, it
// answers every capture with failure when the frame ends.
class NullRenderer : public Renderer {
 public:
  struct Counts {
    std::size_t quads = 0;
    std::size_t texts = 0;
    std::size_t rects = 0;
    std::size_t webViewFrames = 0;
    std::size_t clips = 0;
  };

  void beginFrame(const Viewport& viewport) override;
  void drawQuad(const QuadCommand&) override { ++current_.quads; }
  void drawText(const TextCommand&) override { ++current_.texts; }
  void drawRect(const RectCommand&) override { ++current_.rects; }
  void drawWebViewFrame(const WebViewFrameCommand&) override { ++current_.webViewFrames; }
  void pushClip(const Rect&) override { ++current_.clips; }
  void popClip() override {}
  void endFrame() override;
  void captureFrame(const std::string& path, CaptureCallback done) override;

  // What the last finished frame drew, and how many frames have finished.
  const Counts& lastFrame() const { return last_; }
  std::size_t framesDrawn() const { return frames_; }

 private:
  Counts current_;
  Counts last_;
  std::size_t frames_ = 0;
  std::vector<std::pair<std::string, CaptureCallback>> captures_;
};

}  // namespace engine
