#pragma once

#include <ctime>

// When the record screen's rewarded video may be watched again: a minute of the day (0 to 1439) and the day
// of the year (0 to 365) it belongs to. Only the minute is compared with the clock; the day only clears the
// timer once it has passed.
struct MovieTimer {
  static constexpr int kWaitMinutes = 30;
  static constexpr int kMinutesPerDay = 1440;
  static constexpr int kLastDayOfYear = 365;

  int minute = 0;
  int day = 0;

  // The local time's minute of the day and day of the year (counted from 0).
  static int minuteOf(const std::tm& local) { return (local.tm_hour % 24) * 60 + local.tm_min; }
  static int dayOf(const std::tm& local) { return local.tm_yday; }

  // The timer a video watched at `minute` of `day` sets: half an hour later, on the next day past midnight.
  static MovieTimer afterWatch(int minute, int day);

  // A day later than the timer's day has come (a day of 0 means "never set" and never expires).
  bool hasExpired(int today) const { return today > day && day != 0; }
  // The video may be offered at this minute.
  bool allows(int nowMinute) const { return nowMinute >= minute; }
};
