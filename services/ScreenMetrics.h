#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/director/DesignSize.h"

// Where the screens and the ads lay themselves out: the design size, the centre and the far corner of the
// visible area, and the GL view's frame size in pixels.
struct ScreenMetrics {
  engine::Size baseSize = engine::kDesignSize;
  engine::Vec2 center;
  engine::Size size;
  engine::Size glSize;
};

// The process's metrics: zero but the design size until measureScreen() runs. One value for the process, as
// the ads lay out their views when first made, before the game context could hand them anything.
const ScreenMetrics& screenMetrics();
// Measures the director's visible area and its view's frame; without a view the frame size stays as it was.
// The game context does this once when it is made.
void measureScreen();
