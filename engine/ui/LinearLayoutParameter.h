#pragma once

namespace engine {

// Room kept free around a child in a box, in points.
struct Margin {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;

  constexpr Margin() = default;
  constexpr Margin(float leftRoom, float topRoom, float rightRoom, float bottomRoom)
      : left(leftRoom), top(topRoom), right(rightRoom), bottom(bottomRoom) {}
};

// Where a child sits across a box's direction: Left, Right and CenterHorizontal in a
// vertical box, Top, Bottom and CenterVertical in a horizontal one. None (or a value
// for the other direction) puts it at the start: left in a vertical box, top in a
// horizontal one.
enum class LinearGravity { None, Left, Top, Right, Bottom, CenterVertical, CenterHorizontal };

// How a box places one child: its gravity and its margins.
struct LinearLayoutParameter {
  LinearGravity gravity = LinearGravity::None;
  Margin margin;
};

}  // namespace engine
