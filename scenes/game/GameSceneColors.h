#pragma once

#include "engine/base/Color.h"

// The game screen's own colours (black, white, red and yellow are engine::Color3B's).

// The change labels after eating.
inline constexpr engine::Color3B kGainGreen(37, 137, 6);
// A vital above 100.
inline constexpr engine::Color3B kVitalGreen(23, 109, 0);
