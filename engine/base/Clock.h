#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

// Wall time and local time for the whole program. Tests pin it with setNow();
// everything that asks "what time is it" goes through here. Times are seconds since 1970-01-01 00:00 UTC in
// 64 bits on every build: a 32-bit time_t, as 32-bit Android has, ends in January 2038.
class Clock {
 public:
  static std::int64_t now();
  // The local calendar time now: now() moved by localOffset() and broken up by civilTime().
  static std::tm localNow();
  // How many seconds local time is ahead of UTC at the moment `at`, from the system's time zone. A moment a
  // 32-bit time_t cannot hold takes the offset of the same date a whole number of 28-year cycles nearer (weekdays
  // and leap years repeat every 28 years from 1901 to 2099, and daylight saving rules go by them).
  static std::int64_t localOffset(std::int64_t at);

  static void setNow(std::int64_t fixed);
  static void advance(std::int64_t seconds);
  static void useSystemTime();
};

}  // namespace engine
