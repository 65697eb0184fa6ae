#pragma once

#include <cstdio>
#include <string>

// A printf-style text of numbers and C strings: counts for labels, picture names ("food%02d_%03d.png"),
// addresses. Measured first, so a long result is never cut.
template <class... Arguments>
std::string formatted(const char* format, Arguments... arguments) {
  const int length = std::snprintf(nullptr, 0, format, arguments...);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, format, arguments...);
  return text;
}
