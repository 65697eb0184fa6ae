/*
 * Serves the time from the system clock or from a pinned value, which stands still until it is
 * moved.
 */
#include "engine/base/Clock.h"

namespace engine {

namespace {
bool pinned = false;
std::time_t pinnedTime = 0;
}  // namespace

std::time_t Clock::now() { return pinned ? pinnedTime : std::time(nullptr); }

std::tm Clock::localNow() {
  std::time_t t = now();
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

void Clock::setNow(std::time_t fixed) {
  pinned = true;
  pinnedTime = fixed;
}

// On an unpinned clock this also pins it, at the current time plus seconds.
void Clock::advance(std::time_t seconds) { setNow(now() + seconds); }

void Clock::useSystemTime() { pinned = false; }

}  // namespace engine
