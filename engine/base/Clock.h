#pragma once

#include <ctime>

namespace engine {

// Wall time and local time for the whole program. Tests pin it with setNow();
// everything that asks "what time is it" goes through here.
class Clock {
 public:
  static std::time_t now();
  static std::tm localNow();

  static void setNow(std::time_t fixed);
  static void advance(std::time_t seconds);
  static void useSystemTime();
};

}  // namespace engine
