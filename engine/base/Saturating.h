#pragma once

#include <climits>
#include <cmath>

// Numbers from the data files, the store and the servers (vitals, times, counts, scores, prices) are held at
// the ends of their range instead of wrapping or overflowing.

// A 64-bit value held to the 32 bits that counts (and countdowns) are kept in; times are 64-bit everywhere.
inline int clampToInt(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

inline int saturatingAdd(int value, int change) { return clampToInt(static_cast<long long>(value) + change); }

inline long long saturatingAdd64(long long a, long long b) {
  long long sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? LLONG_MAX : LLONG_MIN;
  return sum;
}

inline long long saturatingSubtract64(long long a, long long b) {
  long long difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? LLONG_MAX : LLONG_MIN;
  return difference;
}

inline long long saturatingMultiply64(long long a, long long b) {
  long long product = 0;
  if (__builtin_mul_overflow(a, b, &product)) return (a < 0) == (b < 0) ? LLONG_MAX : LLONG_MIN;
  return product;
}

// A floating value truncated toward zero; NaN gives 0.
inline long long saturatingTruncate(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exactly representable; every double below it converts.
  if (value >= 9223372036854775808.0) return LLONG_MAX;
  if (value <= -9223372036854775808.0) return LLONG_MIN;
  return static_cast<long long>(value);
}
