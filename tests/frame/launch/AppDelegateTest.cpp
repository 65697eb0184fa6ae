/*
 * Drives the application's life cycle through AppDelegate: launching into the splash and on to the
 * home screen, leaving for the background, and returning. Launching must come before the
 * background and foreground calls, and the tests then read the effects from the kit's notification
 * schedule, the recorded ad calls and the running scene. Time is controlled throughout, with a
 * pinned clock for the reminders and kit.advance() for the splash. The last tests need no running
 * game and use the plain kit::Kit to check the design resolution and appMain().
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "frame/Game.h"
#include "frame/launch/AppDelegate.h"
#include "frame/launch/AppMain.h"
#include "frame/launch/SplashScene.h"
#include "scenes/home/HomeScene.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/MakerServer.h"

namespace {

// Local time is UTC here, so a pinned clock gives a known hour and minute.
class UtcZone : public testing::Environment {
 public:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
  }
};
// Registered while globals are initialised, because GoogleTest must know an environment before the
// tests run. GoogleTest takes ownership of the object, so nothing here deletes it.
const testing::Environment* const utc = testing::AddGlobalTestEnvironment(new UtcZone);

constexpr std::int64_t kMidnight = 1700006400;  // 2023-11-15 00:00:00 UTC

// The device side's schedule, one "id delay repeat interval" a reminder.
std::vector<std::string> reminders(const kit::GameKit& kit) {
  rapidjson::Document schedule;
  schedule.Parse(kit.notifications().c_str());
  std::vector<std::string> found;
  // Text that does not parse as an array counts as no reminders, so a cleared schedule gives an
  // empty list.
  if (!schedule.IsArray()) return found;
  // The schedule's order is kept, so the comparison in the test also fixes the order of the
  // reminders.
  for (const auto& entry : schedule.GetArray()) {
    found.push_back(std::string(entry["id"].GetString()) + " " + std::to_string(entry["delayMinutes"].GetInt()) +
                    (entry["repeat"].GetBool() ? " every " : " once ") +
                    std::to_string(entry["intervalMinutes"].GetInt()));
  }
  return found;
}

struct Departure {
  const char* what;
  std::int64_t at;
  // Minutes from leaving until 20:00 on the following calendar day, even when today's 20:00 is
  // still to come. Leaving at 21:30 gives 22 h 30 min, or 1350.
  int dailyDelay;
};

class LeavingTheApp : public testing::TestWithParam<Departure> {};

TEST_P(LeavingTheApp, SchedulesTheThreeRemindersAndReturningCancelsThem) {
  kit::GameKit kit(kit::GameKit::English);
  AppDelegate delegate;
  ASSERT_TRUE(delegate.applicationDidFinishLaunching());
  // Set after the launch, so that the schedule is reckoned from the moment of leaving.
  engine::Clock::setNow(GetParam().at);

  delegate.applicationDidEnterBackground();
  // The fixed delays are whole days in minutes: 3 * 1440 = 4320 and 5 * 1440 = 7200. Both come
  // once, while the daily one repeats after 1440.
  EXPECT_EQ(reminders(kit),
            (std::vector<std::string>{"DAY_3 4320 once 0", "DAY_5 7200 once 0",
                                      "DAILY_2000 " + std::to_string(GetParam().dailyDelay) + " every 1440"}));
  EXPECT_FALSE(engine::Director::getInstance()->isAnimating());

  delegate.applicationWillEnterForeground();
  EXPECT_TRUE(reminders(kit).empty());
  EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
  EXPECT_FALSE(AdsManager::getInstance()->isPaused());
}

// At midnight the delay is 44 hours, 2640 minutes, because the day that has just begun is skipped.
// 241 minutes before midnight is 19:59, so the 20:00 one minute away is passed over too and the
// delay is 1440 + 1.
INSTANTIATE_TEST_SUITE_P(Cases, LeavingTheApp,
                         testing::Values(Departure{"at 21 30", kMidnight - 150 * 60, 1350},
                                         Departure{"at midnight", kMidnight, 2640},
                                         Departure{"at 19 59", kMidnight - 241 * 60, 1441}),
                         kit::CaseName());

TEST(AppDelegateTest, EverySecondCountedReturnFromTheFourthAsksForAResumeInterstitial) {
  kit::GameKit kit(kit::GameKit::English);
  AppDelegate delegate;
  ASSERT_TRUE(delegate.applicationDidFinishLaunching());
  std::vector<int> shown;
  // Trip 3 leaves the counter at 2, so trips 4 to 7 are counted returns 3 to 6. The ad comes at
  // counts 4 and 6, which are trips 5 and 7, and the final resume count is 6 after seven trips.
  for (int trip = 1; trip <= 7; ++trip) {
    // The third trip is for an ad the manager put up: that return is not counted.
    if (trip == 3) AdsManager::getInstance()->mayPause();
    delegate.applicationDidEnterBackground();
    delegate.applicationWillEnterForeground();
    shown.push_back(kit.adCallCount("showAdmobInterstitial(2)"));
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0, 1, 1, 2}));
  EXPECT_EQ(delegate.getResumeCount(), 6);
}

TEST(AppDelegateTest, SplashShowsForThreeSecondsThenFadesHome) {
  kit::GameKit kit;
  AppDelegate delegate;
  ASSERT_TRUE(delegate.applicationDidFinishLaunching());
  EXPECT_EQ(Game::getInstance()->getMode(), GameMode::Release);
  kit.step();
  ASSERT_TRUE(kit.runningScreen<SplashScene>() != nullptr);
  // Stops a tenth of a second short of the fade. The next advance makes up that tenth, then adds
  // the fade and one more frame.
  kit.advance(SplashScene::kShowSeconds - 0.1);
  EXPECT_TRUE(kit.runningScreen<SplashScene>() != nullptr);

  // Whatever the loading thread still had to do, the fade comes at 3 s.
  kit.advance(0.1 + SplashScene::kFadeSeconds + kit::Kit::kFrameSeconds);
  EXPECT_TRUE(kit.runningScreen<HomeScene>() != nullptr);
  // Every sheet went in: a frame of the last one is there.
  EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_online_ranking_off.png"), nullptr);
}

TEST(AppDelegateTest, LeavingTheSplashAsksTheMakerForTheCrossPromotion) {
  kit::MakerServer server;
  kit::GameKit::Options options;
  options.makerServer = server.baseUrl();
  kit::GameKit kit(options);
  // The first launch of an installation asks for none; the second does, once the check-in allowed it.
  kit.relaunch();
  // The check-in of the second launch has to be answered before the splash ends, since its reply
  // is what allows the request.
  ASSERT_TRUE(kit::stepFramesUntil([] { return AdsManager::getInstance()->getHasDialogAds(); }));

  AppDelegate delegate;
  ASSERT_TRUE(delegate.applicationDidFinishLaunching());
  // Runs past the splash and its fade; reaching the home screen is what leaving the splash means
  // here.
  kit.advance(SplashScene::kShowSeconds + SplashScene::kFadeSeconds + 0.1);
  ASSERT_TRUE(kit.runningScreen<HomeScene>() != nullptr);
  // The promotion comes from the server in its own time, so frames are stepped until it is there.
  EXPECT_TRUE(kit::stepFramesUntil([] { return AdsManager::getInstance()->getCrossPromotion() != nullptr; }))
      << "no cross promotion came after the splash";
}

struct Frame {
  const char* what;
  engine::Size pixels;
  engine::Size visible;
};

class DesignResolution : public testing::TestWithParam<Frame> {};

TEST_P(DesignResolution, KeepsTheWidthFromTwoByThreeUp) {
  kit::Kit kit(GetParam().pixels);
  AppDelegate::setDesignResolution(kit.view());
  EXPECT_NEAR(kit.view().getVisibleSize().width, GetParam().visible.width, 0.5);
  EXPECT_NEAR(kit.view().getVisibleSize().height, GetParam().visible.height, 0.5);
}

// From two by three upwards the width stays 640: 1080 / 640 = 1.6875, and 1920 / 1.6875 is about
// 1138, within the tolerance of 0.5. The tablet is wider in proportion, so the height is held at
// 960 instead: 1024 / 960 is about 1.067, and 768 divided by that is 720.
INSTANTIATE_TEST_SUITE_P(Cases, DesignResolution,
                         testing::Values(Frame{"tall phone", {1080, 1920}, {640, 1138}},
                                         Frame{"two by three", {640, 960}, {640, 960}},
                                         Frame{"tablet", {768, 1024}, {720, 960}}),
                         kit::CaseName());

TEST(AppMainTest, MakesTheDelegateOnceAndLogsUnderMain) {
  kit::Kit kit;
  appMain();
  AppDelegate* first = appDelegate();
  // An ASSERT, since the rest of the test makes no sense without a delegate. After the second
  // appMain() there must still be one.
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(kit.logged("main: "));
  appMain();
  EXPECT_NE(appDelegate(), nullptr);
}

}  // namespace
