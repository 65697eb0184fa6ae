#pragma once

#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"

namespace engine {

class Texture;  // engine/assets: a loaded picture that backends know how to draw

// How design points map to the frame's pixels for one frame. Pixel y grows downwards
// from the top of the frame: pixelY = frameSize.height - y * scaleY.
struct Viewport {
  Size frameSize;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
};

// A textured rectangle: the region `textureRect` (texture pixels, origin top left)
// of `texture`, drawn over (0, 0)-(size) in the node's space mapped by `transform`.
// `rotated` says the region is stored turned 90° clockwise in the sheet.
struct QuadCommand {
  const Texture* texture = nullptr;
  Rect textureRect;
  bool rotated = false;
  Size size;
  AffineTransform transform;
  Color4B color;  // tint and opacity, already cascaded
  bool flipX = false;
  bool flipY = false;
};

// One run of text in one colour, laid out by the label: `origin` is the left end of
// its baseline in the label's space.
struct TextRun {
  std::string text;
  Vec2 origin;
  Color4B color;
};

// Text laid out by a label. An empty font file means the backend's own default font
// (used by the frame statistics).
struct TextCommand {
  std::string fontFile;
  float fontSize = 0.0f;
  AffineTransform transform;
  std::vector<TextRun> runs;
};

// A filled rectangle over (0, 0)-(size) in the node's space mapped by `transform`.
struct RectCommand {
  Size size;
  AffineTransform transform;
  Color4B color;
};

// Where a web view sits on screen, in world design points, and what it shows.
struct WebViewFrameCommand {
  // The bar across the top that carries the title; the page shows under it.
  static constexpr float kTitleBarHeight = 32.0f;
  Rect worldRect;
  std::string url;
  std::string title;
};

}  // namespace engine
