#pragma once

#include "engine/base/Vec2.h"

namespace engine {

// A width and height in design points (or pixels, where a name says so).
struct Size {
  float width = 0.0f;
  float height = 0.0f;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
  constexpr bool operator==(const Size& other) const { return width == other.width && height == other.height; }
  constexpr bool operator!=(const Size& other) const { return !(*this == other); }

  // The size as a displacement, for "centre = origin + size / 2".
  constexpr Vec2 toVec2() const { return {width, height}; }
};

}  // namespace engine
