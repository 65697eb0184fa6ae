#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

// The geometry strings of sprite sheets: "{x,y}" for a point or a size and
// "{{x,y},{w,h}}" for a rectangle, spaces allowed anywhere. Anything else, or a number
// that is not finite, gives nothing.
std::optional<Vec2> parsePlistPoint(std::string_view text);
std::optional<Size> parsePlistSize(std::string_view text);
std::optional<Rect> parsePlistRect(std::string_view text);

}  // namespace engine
