#pragma once

#include "engine/base/Color.h"

// The game screen's colours.
inline constexpr engine::Color3B kBlack(0, 0, 0);
inline constexpr engine::Color3B kWhite(255, 255, 255);
inline constexpr engine::Color3B kRed(255, 0, 0);
inline constexpr engine::Color3B kYellow(255, 255, 0);
// The change labels after eating.
inline constexpr engine::Color3B kGainGreen(37, 137, 6);
// A vital above 100.
inline constexpr engine::Color3B kVitalGreen(23, 109, 0);
