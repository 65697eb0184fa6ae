#pragma once

#include <algorithm>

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

// The smallest rectangle holding both.
inline Rect unionOf(const Rect& a, const Rect& b) {
  float left = std::min(a.getMinX(), b.getMinX());
  float bottom = std::min(a.getMinY(), b.getMinY());
  return {left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left, std::max(a.getMaxY(), b.getMaxY()) - bottom};
}

// Where both lie; a size below zero on a side where they do not meet.
inline Rect intersectionOf(const Rect& a, const Rect& b) {
  float left = std::max(a.getMinX(), b.getMinX());
  float bottom = std::max(a.getMinY(), b.getMinY());
  return {left, bottom, std::min(a.getMaxX(), b.getMaxX()) - left, std::min(a.getMaxY(), b.getMaxY()) - bottom};
}

}  // namespace engine
