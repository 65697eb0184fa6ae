// Arbitrary bytes as the desktop's notification schedule file: reading it must never crash, and
// writing the schedule back gives a file that reads as the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "platform/desktop/NotificationSchedule.h"
#include "tests/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    engine::setLogMuted(true);
    return fuzz::makeFolder() + "/notifications.json";
  }();
  fuzz::writeBytes(path, data, size);
  NotificationSchedule schedule(path);
  std::string written = schedule.toJson();
  fuzz::writeBytes(path, reinterpret_cast<const uint8_t*>(written.data()), written.size());
  NotificationSchedule again(path);
  if (again.entries().size() != schedule.entries().size() || again.toJson() != written) {
    std::fprintf(stderr, "the schedule written back does not read as the same entries\n");
    std::abort();
  }
  if (!schedule.entries().empty()) schedule.cancel(schedule.entries().front().id);
  return 0;
}
