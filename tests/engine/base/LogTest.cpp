#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

std::string stderrOf(bool verbose) {
  engine::setLogVerbose(verbose);
  testing::internal::CaptureStderr();
  engine::log("told %d", 1);
  engine::logDebug("tempVector:%d", 2);
  engine::setLogVerbose(false);
  return testing::internal::GetCapturedStderr();
}

TEST(LogTest, DebuggingLinesReachStderrOnlyWhenVerbose) {
  EXPECT_EQ(stderrOf(false), "told 1\n");
  EXPECT_EQ(stderrOf(true), "told 1\ntempVector:2\n");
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
