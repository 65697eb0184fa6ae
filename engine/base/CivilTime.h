#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

// The calendar fields of a moment in seconds since 1970-01-01 00:00 of some zone (UTC, or a local time already
// moved by its offset): year, month, day, hour, minute, second, weekday and day of the year of the Gregorian
// calendar. Our own arithmetic instead of gmtime, which takes a time_t: that ends in January 2038 on 32-bit
// builds (32-bit Android among them). Moments before the year 1 or after 9999 give those years' ends.
std::tm civilTime(std::int64_t seconds);

}  // namespace engine
