/*
 * Checks that a pinned clock can be advanced and is read as local time, and that zone offsets hold
 * after 2038. The time zone and the pinned time are shared by the whole process, so each test sets
 * the zone first and returns to system time at the end.
 */
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

TEST(Clock, PinnedTimeDrivesLocalTime) {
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

// Central European time by its rule, so no zone database is needed: an hour ahead, two in summer.
TEST(Clock, LocalTimePast2038KeepsTheZonesOffsetAndItsSummerTime) {
  // In this notation the sign is reversed: CET-1 means one hour ahead of UTC. Summer time runs
  // from the last Sunday of March to the last Sunday of October.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  constexpr std::int64_t kChristmasEve2040 = 2240000000;  // 2040-12-24 22:13:20 UTC
  constexpr std::int64_t kJuly2040 = 2224713600;          // 2040-07-01 00:00:00 UTC
  EXPECT_EQ(engine::Clock::localOffset(kChristmasEve2040), 3600);
  EXPECT_EQ(engine::Clock::localOffset(kJuly2040), 7200);
  EXPECT_EQ(engine::Clock::localOffset(1700000000), 3600);
  engine::Clock::setNow(kChristmasEve2040);
  std::tm local = engine::Clock::localNow();
  EXPECT_EQ(local.tm_year + 1900, 2040);
  EXPECT_EQ(local.tm_mon + 1, 12);
  EXPECT_EQ(local.tm_mday, 24);
  // 22:13:20 UTC plus the 3600 seconds of offset is 23:13:20, still on the 24th.
  EXPECT_EQ(local.tm_hour, 23);
  EXPECT_EQ(local.tm_min, 13);
  engine::Clock::useSystemTime();
  setenv("TZ", "UTC", 1);
  tzset();
}
