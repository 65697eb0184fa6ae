/*
 * Checks where log lines go: to stderr, to an installed output and to a sink. Debug lines reach
 * the first two only in verbose mode, but the sink hears them regardless.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

void logBoth(bool verbose) {
  engine::setLogVerbose(verbose);
  engine::log("told %d", 1);
  engine::logDebug("tempVector:%d", 2);
  // Put back at once, so later tests start without debug lines.
  engine::setLogVerbose(false);
}

std::string stderrOf(bool verbose) {
  testing::internal::CaptureStderr();
  logBoth(verbose);
  return testing::internal::GetCapturedStderr();
}

// The platform's log (SDL_Log, logcat on a phone) is an output like stderr: the debugging lines too wait for
// --verbose.
std::vector<std::string> outputOf(bool verbose) {
  std::vector<std::string> lines;
  engine::setLogOutput([&](const std::string& line) { lines.push_back(line); });
  logBoth(verbose);
  // The installed function refers to the local vector, so it must be removed before returning.
  engine::setLogOutput({});
  return lines;
}

TEST(LogTest, DebuggingLinesReachTheOutputOnlyWhenVerbose) {
  // stderr gets a line break after each line, whereas an installed output gets the bare text.
  EXPECT_EQ(stderrOf(false), "told 1\n");
  EXPECT_EQ(stderrOf(true), "told 1\ntempVector:2\n");
  EXPECT_EQ(outputOf(false), (std::vector<std::string>{"told 1"}));
  EXPECT_EQ(outputOf(true), (std::vector<std::string>{"told 1", "tempVector:2"}));
}

TEST(LogTest, ASinkHearsEveryLine) {
  std::vector<std::string> lines;
  engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
  engine::log("told");
  engine::logDebug("mode:%s", "Release");
  engine::setLogSink({});
  EXPECT_EQ(lines, (std::vector<std::string>{"told", "mode:Release"}));
}

}  // namespace
