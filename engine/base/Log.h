#pragma once

#include <functional>
#include <string>

namespace engine {

// Writes one printf-style line to the log (stderr unless a sink is installed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A line for whoever debugs the game: to a sink like any other, to stderr only when the log is verbose.
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setLogVerbose(bool verbose);

// Tests capture log lines through a sink; an empty function restores stderr.
using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

// Muted, log() returns before formatting: for the simulator and benchmarks, which
// would otherwise spend their time writing lines nobody reads.
void setLogMuted(bool muted);

}  // namespace engine
