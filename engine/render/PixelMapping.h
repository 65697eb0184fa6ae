#pragma once

#include <SDL.h>

#include "engine/render/RenderCommands.h"

namespace engine {

// World design points to the pixels of one frame's target: design y grows upwards,
// pixel y downwards from the top.
struct PixelMapping {
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float targetHeight = 0.0f;

  // The viewport's scale, stretched further when the target's size differs from the
  // frame size the view reported (a window resized since, or a view never set).
  static PixelMapping forTarget(const Viewport& viewport, int targetWidth, int targetHeight) {
    PixelMapping mapping;
    float frameWidth = viewport.frameSize.width > 0.0f ? viewport.frameSize.width : static_cast<float>(targetWidth);
    float frameHeight = viewport.frameSize.height > 0.0f ? viewport.frameSize.height : static_cast<float>(targetHeight);
    mapping.scaleX = viewport.scaleX * static_cast<float>(targetWidth) / frameWidth;
    mapping.scaleY = viewport.scaleY * static_cast<float>(targetHeight) / frameHeight;
    mapping.targetHeight = static_cast<float>(targetHeight);
    return mapping;
  }

  SDL_FPoint toPixel(const Vec2& point) const { return {point.x * scaleX, targetHeight - point.y * scaleY}; }
};

}  // namespace engine
