/*
 * Adds the wait to a watch's minute, carrying over midnight: 1420 on day 10 gives 10 on day 11.
 */
#include "scenes/record/MovieTimer.h"

MovieTimer MovieTimer::afterWatch(int minute, int day) {
  int later = minute + kWaitMinutes;
  MovieTimer timer;
  timer.day = later > kMinutesPerDay - 1 ? day + 1 : day;
  timer.minute = later < kMinutesPerDay ? later : minute - (kMinutesPerDay - kWaitMinutes);
  if (timer.day > kLastDayOfYear) timer.day = 0;
  return timer;
}
