#pragma once

#include <limits>
#include <optional>

// A number from the device side truncated to an int, or nothing when it is NaN or beyond int's range (a cast
// of such a value is undefined).
inline std::optional<int> truncatedInt(double value) {
  if (!(value > std::numeric_limits<int>::min() - 1.0 && value < std::numeric_limits<int>::max() + 1.0)) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}
