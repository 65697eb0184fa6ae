#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

// A 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  static constexpr AffineTransform identity() { return {}; }
  static AffineTransform translation(float x, float y);
  static AffineTransform scaling(float sx, float sy);

  // Inline, with operator*: hit tests and drawing chain them for every node.
  Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The axis-aligned box around the mapped rectangle.
  Rect apply(const Rect& rect) const;

  // `this` after `first`: (this * first)(p) == this(first(p)).
  AffineTransform operator*(const AffineTransform& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  // The inverse map; the identity when the map collapses the plane (a node scaled to 0).
  AffineTransform inverse() const;

  bool operator==(const AffineTransform& other) const;
  bool operator!=(const AffineTransform& other) const { return !(*this == other); }
};

}  // namespace engine
