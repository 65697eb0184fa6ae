/*
 * Pins the clock, moves it on and reads it back as local time.
 */
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Clock, PinnedTimeDrivesLocalTime) {
  // The expected hour holds only in UTC; 60 seconds turn 22:13:20 into 22:14:20.
  setenv("TZ", "UTC", 1);
  tzset();
  engine::Clock::setNow(1700000000);  // 2023-11-14 22:13:20 UTC
  engine::Clock::advance(60);
  std::tm local = engine::Clock::localNow();
  EXPECT_EQ(local.tm_year + 1900, 2023);
  EXPECT_EQ(local.tm_mon + 1, 11);
  EXPECT_EQ(local.tm_mday, 14);
  EXPECT_EQ(local.tm_hour, 22);
  EXPECT_EQ(local.tm_min, 14);
  engine::Clock::useSystemTime();
  EXPECT_GT(engine::Clock::now(), 1700000000);
}
