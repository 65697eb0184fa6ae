/*
 * Runs the bridge in a JVM that cannot find its Java class and checks that calls fall back to
 * defaults while stored callbacks still run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/CommonFunction.h"
#include "engine/base/Log.h"
#include "tests/bridge/JavaTestSide.h"
#include "tests/kit/TempFolder.h"

namespace {

// A real JVM whose class path lacks com/lorvane/gameengine/CommonFunction: every lookup of the
// class fails with a Java exception, which the bridge must clear before its next JNI call.
TEST(CommonFunctionWithoutTheJavaClass, EveryOperationGivesItsDefaultAndLogsWhy) {
  // Static, so the folder outlives the test body: the JVM has it as its class path and cannot be
  // swapped for another in the same process.
  static const kit::TempFolder emptyClassPath;
  JavaTestSide::startJavaVM(emptyClassPath.path());
  std::vector<std::string> lines;
  engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
  CommonFunction& device = *CommonFunction::getInstance();

  EXPECT_EQ(device.getJavaInstance(), nullptr);
  EXPECT_EQ(device.getPackageName(), "");
  EXPECT_FALSE(device.isTablet());
  EXPECT_EQ(device.getCurrentTime(), 0);
  EXPECT_EQ(device.getRegion(), CommonFunction::kRegionOther);
  EXPECT_TRUE(device.checkNotificationsPermission());
  EXPECT_TRUE(device.registerNotifications());
  device.showDialogAds("T", "M", "Yes", "No", "https://x");

  std::string ran;
  device.setCommonCallback([&](const std::string& key, const std::string&) { ran += key; });
  device.setAdsVideoCallback(
      nullptr, nullptr, [&] { ran += "reward"; }, nullptr, nullptr);
  // These two run the stored callbacks from C++, without an event fired by Java.
  device.notifyCommon("KEY", "");
  device.notifyVideo(CommonFunction::AdEvent::Reward);
  engine::setLogSink(nullptr);

  EXPECT_EQ(ran, "KEYreward") << "the callbacks are stored even where the natives cannot be registered";
  ASSERT_FALSE(lines.empty());
  // Any other error in a line would mean a lookup failed for a different reason, such as an
  // exception left pending.
  for (const std::string& line : lines) {
    EXPECT_NE(line.find("java.lang.NoClassDefFoundError: com/lorvane/gameengine/CommonFunction"), std::string::npos)
        << line;
  }
}

}  // namespace
