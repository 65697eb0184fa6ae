/*
 * Formats each line in two passes, measuring and then writing, and passes it to the sink or to
 * stderr.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {
LogSink& sink() {
  static LogSink instance;
  return instance;
}
bool muted = false;
}  // namespace

void log(const char* format, ...) {
  if (muted) return;
  va_list args;
  va_start(args, format);
  // Measuring uses up a va_list, so it gets a copy and args stays fresh for the second pass.
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::vector<char> buffer(length > 0 ? length + 1 : 1, '\0');
  if (length > 0) std::vsnprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);

  std::string line(buffer.data());
  if (sink()) {
    sink()(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

void setLogSink(LogSink newSink) { sink() = std::move(newSink); }

void setLogMuted(bool mute) { muted = mute; }

}  // namespace engine
