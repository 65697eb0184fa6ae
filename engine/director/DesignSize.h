#pragma once

#include "engine/base/Size.h"

namespace engine {

// The design resolution the game's screens are laid out in, 640 x 960 points; also the frame a view and an
// offscreen drawing have until the platform reports its own.
inline constexpr Size kDesignSize{640.0f, 960.0f};

}  // namespace engine
