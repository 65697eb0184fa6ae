/*
 * Checks the timer that a watch sets: afterWatch() adds 30 minutes and carries into the next day
 * at 1440, while allows() looks at the minute alone and hasExpired() at the day alone. Minutes
 * count from midnight, and days from 0 at the start of the year.
 */
#include <gtest/gtest.h>

#include "scenes/record/MovieTimer.h"
#include "tests/kit/CaseName.h"

namespace {

struct WatchCase {
  const char* what;
  int minute;
  int day;
  int timerMinute;
  int timerDay;
};

class MovieTimerAfterWatch : public testing::TestWithParam<WatchCase> {};

TEST_P(MovieTimerAfterWatch, ComesBackHalfAnHourLater) {
  const WatchCase& c = GetParam();
  MovieTimer timer = MovieTimer::afterWatch(c.minute, c.day);
  EXPECT_EQ(timer.minute, c.timerMinute);
  EXPECT_EQ(timer.day, c.timerDay);
}

// 1409 + 30 = 1439 stays on day 40, while 1410 + 30 = 1440 becomes minute 0 of day 41.
INSTANTIATE_TEST_SUITE_P(Cases, MovieTimerAfterWatch,
                         testing::Values(WatchCase{"at 10:00 half past ten the same day", 600, 40, 630, 40},
                                         WatchCase{"at 23:29 23:59 the same day", 1409, 40, 1439, 40},
                                         WatchCase{"at 23:30 midnight of the next day", 1410, 40, 0, 41},
                                         WatchCase{"at 23:45 minute 15 of the next day", 1425, 40, 15, 41},
                                         WatchCase{"on the last day of a leap year past midnight day 0", 1425, 365, 15,
                                                   0}),
                         kit::CaseName());

TEST(MovieTimer, ExpiresOnlyOnALaterDayAndNeverWhenUnset) {
  EXPECT_FALSE((MovieTimer{15, 41}.hasExpired(41)));
  EXPECT_TRUE((MovieTimer{15, 41}.hasExpired(42)));
  // Day 0 stands for an unset timer, so even day 200 doesn't count as later.
  EXPECT_FALSE((MovieTimer{15, 0}.hasExpired(200)));
}

TEST(MovieTimer, ComparesOnlyTheMinute) {
  // A watch late in the evening sets minute 15 of tomorrow: that evening the minute has already passed.
  EXPECT_TRUE((MovieTimer{15, 41}.allows(1430)));
  EXPECT_FALSE((MovieTimer{630, 40}.allows(629)));
  EXPECT_TRUE((MovieTimer{630, 40}.allows(630)));
}

}  // namespace
