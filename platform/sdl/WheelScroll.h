#pragma once

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// The mouse wheel on a desktop: it moves the front-most shown scroll view under the pointer, as a finger's
// drag would, but without touching what lies inside it (so no button is pressed on the way).
namespace wheel_scroll {

// Design points one notch of the wheel moves the content.
inline constexpr float kPointsPerNotch = 60.0f;

// Scrolls the front-most scroll view under `worldPoint` in `root` by `notches` (positive: towards the top of
// the content), within its limits. False when no scroll view is there.
bool scrollAt(engine::Node& root, const engine::Vec2& worldPoint, float notches);

}  // namespace wheel_scroll
