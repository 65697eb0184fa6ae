/*
 * Moves three digits at a time from the right end to the front of the result: 1234567 with ","
 * leaves "1234" and ",567", then "1" and ",234,567".
 */
#include "services/GroupedDigits.h"

namespace {
constexpr size_t kDigitsPerGroup = 3;
}  // namespace

std::string groupedDigits(long long value, const std::string& separator) {
  const bool negative = value < 0;
  // Negated unsigned, so the lowest value has its digits too.
  std::string digits =
      std::to_string(negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value));
  std::string grouped;
  // Strictly greater, so 123 gets no leading separator.
  while (digits.size() > kDigitsPerGroup) {
    grouped = separator + digits.substr(digits.size() - kDigitsPerGroup) + grouped;
    digits.resize(digits.size() - kDigitsPerGroup);
  }
  return (negative ? "-" : "") + digits + grouped;
}
