/*
 * Turns a second count into calendar fields with integer arithmetic alone. civilTime() clamps the
 * count, splits it into a day number and a second of that day, then works the date out from the
 * one and the time from the other. Nothing is kept between calls.
 */
#include "engine/base/CivilTime.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;
// 0001-01-01 00:00:00 and 9999-12-31 23:59:59.
constexpr std::int64_t kFirstSecond = -62135596800;
constexpr std::int64_t kLastSecond = 253402300799;

// Floor division: days and seconds before 1970 count down, not toward zero.
std::int64_t floorDivide(std::int64_t value, std::int64_t by) {
  // -1 / 86400 truncates to 0, and 0 * 86400 is above -1, so the result is -1: the last day of
  // 1969, whose second of the day is then 86399.
  std::int64_t quotient = value / by;
  return quotient * by > value ? quotient - 1 : quotient;
}

bool isLeapYear(std::int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }
}  // namespace

std::tm civilTime(std::int64_t seconds) {
  seconds = std::clamp(seconds, kFirstSecond, kLastSecond);
  const std::int64_t days = floorDivide(seconds, kSecondsPerDay);
  const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;

  // Days to year, month and day in 400-year eras that start on 1 March, so the leap day ends each year.
  const std::int64_t fromMarch = days + 719468;  // 0000-03-01 to 1970-01-01
  const std::int64_t era = floorDivide(fromMarch, 146097);
  const std::int64_t dayOfEra = fromMarch - era * 146097;
  // The last day of an era, 146096, gives 146096 - 100 + 4 - 1 = 145999 and so year 399; dividing
  // it by 365 outright would give 400.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 is March
  // Day 31 counted from 1 March has shifted month 1, and 31 - 31 + 1 makes it 1 April.
  const std::int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

  static constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  std::tm civil{};
  civil.tm_year = static_cast<int>(year - 1900);
  civil.tm_mon = static_cast<int>(month - 1);
  civil.tm_mday = static_cast<int>(day);
  civil.tm_hour = static_cast<int>(secondOfDay / 3600);
  civil.tm_min = static_cast<int>(secondOfDay / 60 % 60);
  civil.tm_sec = static_cast<int>(secondOfDay % 60);
  const std::int64_t sinceSunday = days + 4;  // 1970-01-01 was a Thursday
  civil.tm_wday = static_cast<int>(sinceSunday - floorDivide(sinceSunday, 7) * 7);
  civil.tm_yday = kDaysBeforeMonth[month - 1] + static_cast<int>(day) - 1 + (month > 2 && isLeapYear(year) ? 1 : 0);
  return civil;
}

}  // namespace engine
