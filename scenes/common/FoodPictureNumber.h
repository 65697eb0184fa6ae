#pragma once

#include <string>

#include "services/Formatted.h"

// The number every picture of a food is named by: its category and its place in the category, both counted
// from 1 ("03_012" in "food03_012.png", "clct_icon/clct_03_012.png").
inline std::string foodPictureNumber(int category, int food) { return formatted("%02d_%03d", category, food); }
