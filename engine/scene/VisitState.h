#pragma once

#include <cstdint>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace engine {

// What a visit of the scene tree carries from a node to its children, so no node asks
// up its chain of parents while drawing: the transform to world space, the colour and
// opacity passed down (white and opaque below a node that cascades neither) and the
// clip in force, a world rectangle in design points. A node's draw gets its own:
// its transform, its displayed colour and opacity.
struct VisitState {
  AffineTransform toWorld = AffineTransform::identity();
  Color3B color = Color3B::WHITE;
  std::uint8_t opacity = 255;
  bool clipped = false;
  Rect clip;
};

}  // namespace engine
