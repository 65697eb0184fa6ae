#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

// An axis-aligned rectangle: its bottom-left corner and its size.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(const Vec2& corner, const Size& extent) : origin(corner), size(extent) {}

  constexpr float getMinX() const { return origin.x; }
  constexpr float getMidX() const { return origin.x + size.width / 2.0f; }
  constexpr float getMaxX() const { return origin.x + size.width; }
  constexpr float getMinY() const { return origin.y; }
  constexpr float getMidY() const { return origin.y + size.height / 2.0f; }
  constexpr float getMaxY() const { return origin.y + size.height; }
  constexpr Vec2 getCenter() const { return {getMidX(), getMidY()}; }

  // Edges count as inside, so a tap on the border of a button hits it.
  constexpr bool containsPoint(const Vec2& point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
  }

  constexpr bool operator==(const Rect& other) const { return origin == other.origin && size == other.size; }
  constexpr bool operator!=(const Rect& other) const { return !(*this == other); }
};

}  // namespace engine
