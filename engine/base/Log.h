#pragma once

#include <functional>
#include <string>

namespace engine {

// Writes one printf-style line to the log: a sink when one is installed, else the output (stderr by default).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A line for whoever debugs the game: to a sink like any other, to the output only when the log is verbose.
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setLogVerbose(bool verbose);

using LogSink = std::function<void(const std::string& line)>;
// Tests capture every line through a sink; an empty function ends the capture.
void setLogSink(LogSink sink);
// Where the log's lines go when nothing captures them (the platform's log); an empty function is stderr.
void setLogOutput(LogSink output);

// Muted, log() returns before formatting: for the simulator and benchmarks, which
// would otherwise spend their time writing lines nobody reads.
void setLogMuted(bool muted);

}  // namespace engine
