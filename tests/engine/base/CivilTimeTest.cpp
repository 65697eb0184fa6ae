/*
 * Checks the conversion of a count of seconds since 1970 into calendar fields, one table row per
 * test. The rows cover moments before the epoch, leap days, the end of the 32-bit range and the
 * limits at which the result is held.
 */
#include "engine/base/CivilTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/kit/CaseName.h"

namespace {

struct CivilCase {
  const char* what;
  std::int64_t seconds;
  // Year, month (1 to 12), day, hour, minute, second, weekday (0 is Sunday), day of the year (0 is 1 January).
  int fields[8];
};

class CivilTime : public testing::TestWithParam<CivilCase> {};

TEST_P(CivilTime, BreaksAMomentIntoTheCalendarsFields) {
  const std::tm civil = engine::civilTime(GetParam().seconds);
  // std::tm counts years from 1900 and months from 0, so both are shifted to match the table.
  const int got[8] = {civil.tm_year + 1900, civil.tm_mon + 1, civil.tm_mday, civil.tm_hour,
                      civil.tm_min,         civil.tm_sec,     civil.tm_wday, civil.tm_yday};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], GetParam().fields[i]) << "field " << i;
}

// For 1700000000, 19675 whole days leave 80000 seconds, which is 22:13:20. Day of the year 59 is
// 29 February in 2000 but 1 March in 2100, as 31 + 28 days come before each.
INSTANTIATE_TEST_SUITE_P(
    Cases, CivilTime,
    testing::Values(CivilCase{"the epoch", 0, {1970, 1, 1, 0, 0, 0, 4, 0}},
                    CivilCase{"the second before it", -1, {1969, 12, 31, 23, 59, 59, 3, 364}},
                    CivilCase{"the test clock", 1700000000, {2023, 11, 14, 22, 13, 20, 2, 317}},
                    CivilCase{"a leap day", 951782400, {2000, 2, 29, 0, 0, 0, 2, 59}},
                    CivilCase{"the day after it", 951868800, {2000, 3, 1, 0, 0, 0, 3, 60}},
                    CivilCase{"the last second of a 32-bit clock", 2147483647, {2038, 1, 19, 3, 14, 7, 2, 18}},
                    CivilCase{"the second after it", 2147483648, {2038, 1, 19, 3, 14, 8, 2, 18}},
                    CivilCase{"Christmas Eve 2040", 2240000000, {2040, 12, 24, 22, 13, 20, 1, 358}},
                    CivilCase{"2100 is no leap year", 4107542400, {2100, 3, 1, 0, 0, 0, 1, 59}},
                    CivilCase{"the last second of 9999", 253402300799, {9999, 12, 31, 23, 59, 59, 5, 364}},
                    CivilCase{"past 9999 holds there", INT64_MAX, {9999, 12, 31, 23, 59, 59, 5, 364}},
                    CivilCase{"before the year 1 holds there", INT64_MIN, {1, 1, 1, 0, 0, 0, 1, 0}}),
    kit::CaseName());

}  // namespace
