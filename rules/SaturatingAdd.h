#pragma once

#include <climits>

// Vitals, counters and rolled risks add numbers that come from the data file or the store; a sum past the int
// range is held at its end instead of overflowing.
inline int saturatingAdd(int value, int change) {
  long long sum = static_cast<long long>(value) + change;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}
