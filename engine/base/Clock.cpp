/*
 * Reads the system clock unless a fixed time is pinned, and derives local time from that reading.
 * now() alone chooses between the two, so localNow() and advance() follow a pinned time as well.
 * The pin is process-wide and lasts until useSystemTime().
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <limits>

#include "engine/base/CivilTime.h"
#include "engine/base/Saturating.h"

namespace engine {

namespace {
bool pinned = false;
std::int64_t pinnedTime = 0;

constexpr std::int64_t kTwentyEightYears = 10227LL * 86400;
}  // namespace

std::int64_t Clock::now() {
  if (pinned) return pinnedTime;
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm Clock::localNow() {
  const std::int64_t at = now();
  return civilTime(at + localOffset(at));
}

std::int64_t Clock::localOffset(std::int64_t at) {
  constexpr std::int64_t kLast = std::numeric_limits<std::time_t>::max();
  constexpr std::int64_t kFirst = std::numeric_limits<std::time_t>::min();
  // One second past kLast gives 0 + 1 cycles back; with a 64-bit time_t neither branch is taken.
  if (at > kLast) at -= ((at - kLast) / kTwentyEightYears + 1) * kTwentyEightYears;
  if (at < kFirst) at += ((kFirst - at) / kTwentyEightYears + 1) * kTwentyEightYears;
  const std::time_t moment = static_cast<std::time_t>(at);
  std::tm local{};
  // Outside the years the C library can name (only with a 64-bit time_t): no offset.
  if (!localtime_r(&moment, &local)) return 0;
  return local.tm_gmtoff;
}

void Clock::setNow(std::int64_t fixed) {
  pinned = true;
  pinnedTime = fixed;
}

// Leaves the clock pinned even if it was running on system time.
void Clock::advance(std::int64_t seconds) { setNow(saturatingAdd64(now(), seconds)); }

void Clock::useSystemTime() { pinned = false; }

}  // namespace engine
