/*
 * Formats a printf-style line and sends it to one destination: the sink, else the output, else
 * stderr. log() and logDebug() differ just in the flag they pass to write(), which decides before
 * formatting whether the line is dropped.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {
// Built on first use, so a line logged during static initialisation finds it ready.
LogSink& sink() {
  static LogSink instance;
  return instance;
}
LogSink& output() {
  static LogSink instance;
  return instance;
}
bool muted = false;
bool verbose = false;

void write(bool debug, const char* format, va_list args) {
  if (muted || (debug && !verbose && !sink())) return;
  // The measuring pass uses up the list it is given, and args is needed again for the second pass.
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::vector<char> buffer(length > 0 ? length + 1 : 1, '\0');
  if (length > 0) std::vsnprintf(buffer.data(), buffer.size(), format, args);

  std::string line(buffer.data());
  if (sink()) {
    sink()(line);
  } else if (output()) {
    output()(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  write(false, format, args);
  va_end(args);
}

void logDebug(const char* format, ...) {
  va_list args;
  va_start(args, format);
  write(true, format, args);
  va_end(args);
}

void setLogSink(LogSink newSink) { sink() = std::move(newSink); }

void setLogOutput(LogSink newOutput) { output() = std::move(newOutput); }

void setLogMuted(bool mute) { muted = mute; }

void setLogVerbose(bool on) { verbose = on; }

}  // namespace engine
