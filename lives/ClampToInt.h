#pragma once

#include <climits>

// Times and counts are kept in 32 bits; stored texts, server replies and sums past that range are held at
// its ends instead of wrapping.
inline int clampToInt(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
