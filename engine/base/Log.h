#pragma once

#include <functional>
#include <string>

namespace engine {

// Writes one printf-style line to the log (stderr unless a sink is installed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Tests capture log lines through a sink; an empty function restores stderr.
using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace engine
