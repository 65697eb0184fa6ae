#pragma once

#include <cstdio>
#include <string>

// A printf-style text of a few numbers: counts for labels, picture names ("food%02d_%03d.png").
template <class... Numbers>
std::string formatted(const char* format, Numbers... numbers) {
  char text[64];
  std::snprintf(text, sizeof text, format, numbers...);
  return text;
}
