#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/CommonFunction.h"
#include "engine/base/Log.h"
#include "tests/bridge/JavaTestSide.h"

namespace {

// A real JVM whose CommonFunction declares every native but onAdsVideoFailed (the test class with that line
// taken out, compiled by the build): registering the video natives fails, and the log says which one.
TEST(CommonFunctionWithoutOneNative, RegisteringTheNativesLogsTheMissingOneAndTheBridgeGoesOn) {
  JavaTestSide::startJavaVM(MIRELO4_JAVA_CLASSES_MISSING_NATIVE);
  std::vector<std::string> lines;
  engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
  CommonFunction& device = *CommonFunction::getInstance();
  device.setAdsVideoCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
  std::string ran;
  device.setCommonCallback([&](const std::string& key, const std::string&) { ran += key; });
  engine::setLogSink(nullptr);

  std::string log;
  for (const std::string& line : lines) log += line + "\n";
  EXPECT_NE(log.find("RegisterNatives"), std::string::npos) << log;
  EXPECT_NE(log.find("onAdsVideoFailed"), std::string::npos) << "the log names the missing native:\n" << log;
  EXPECT_EQ(log.find("onCommonCallback"), std::string::npos) << "the class declares that one:\n" << log;
  device.notifyCommon("KEY", "");
  EXPECT_EQ(ran, "KEY");
}

}  // namespace
