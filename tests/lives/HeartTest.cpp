#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bridge/CommonFunction.h"
#include "engine/base/Clock.h"
#include "engine/net/HttpClient.h"
#include "lives/Heart.h"
#include "services/DataManager.h"
#include "services/Settings.h"
#include "tests/kit/CapturedLog.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/MakerServerSuite.h"
#include "tests/kit/PinnedNow.h"
#include "tests/rules/StoreFixture.h"

namespace {
constexpr int kInterval = Heart::kDefaultSecondPerHeart;

// The device side answers the engine's clock, which the tests set.
class ClockDevice : public CommonFunction {
 public:
  int64_t getCurrentTime() override { return engine::Clock::now(); }
};

class HeartTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    CommonFunction::setInstance(std::make_unique<ClockDevice>());
    engine::Clock::setNow(kit::kPinnedNow);
  }
  // Not in TearDown, which restart() also runs.
  ~HeartTest() override {
    engine::Clock::useSystemTime();
    CommonFunction::setInstance(nullptr);
  }

  // The stored state of a counter that last saved `secondsAgo` seconds before now holding `count` hearts.
  static void storeState(int count, int secondsAgo) {
    DataManager::getInstance()->saveData(Heart::kHeartCountKey, count, true);
    DataManager::getInstance()->saveData("HM_LAST_SAVE_TIME", std::to_string(kit::kPinnedNow - secondsAgo), true);
  }
  static std::unique_ptr<Heart> started(int maxHeart = Heart::kDefaultMaxHeart, int interval = kInterval) {
    auto heart = std::make_unique<Heart>();
    heart->init(maxHeart, interval);
    return heart;
  }
  kit::CapturedLog log;
};

struct RestoreCase {
  const char* what;
  bool stored;
  int count;
  int secondsAgo;
  int expectedCount;
  int expectedNextHeart;
};

class HeartRestore : public HeartTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(HeartRestore, CreditsTheHeartsEarnedWhileAway) {
  const RestoreCase& c = GetParam();
  if (c.stored) storeState(c.count, c.secondsAgo);
  std::unique_ptr<Heart> heart = started();
  EXPECT_EQ(heart->getHeartCount(), c.expectedCount);
  EXPECT_EQ(heart->getTimerCountToNextHeart(), c.expectedNextHeart);
  EXPECT_EQ(storedText(Heart::kHeartCountKey), std::to_string(c.expectedCount));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeartRestore,
    ::testing::Values(RestoreCase{"a new installation starts full with the interval now", false, 0, 0, 5, 1800},
                      RestoreCase{"filling up restarts the interval now", true, 2, 3 * kInterval + 100, 5, 1800},
                      RestoreCase{"leftover time carries over", true, 1, 2 * kInterval + 100, 3, 1700},
                      RestoreCase{"half an interval earns nothing yet", true, 4, kInterval / 2, 4, 900},
                      RestoreCase{"a full counter keeps its interval start", true, 5, 3 * kInterval, 5,
                                  1800 - 3 * kInterval},
                      RestoreCase{"a clock set back earns nothing", true, 2, -600, 2, 2400}),
    kit::CaseName());

TEST_F(HeartTest, SpendingFromFullStartsTheTimerAndFromBelowDoesNot) {
  storeState(5, 4 * kInterval);
  std::unique_ptr<Heart> heart = started();
  engine::Clock::advance(100);
  ASSERT_TRUE(heart->removeHeart(1));
  EXPECT_EQ(heart->getTimerCountToNextHeart(), kInterval);
  engine::Clock::advance(200);
  ASSERT_TRUE(heart->removeHeart(1));
  EXPECT_EQ(heart->getTimerCountToNextHeart(), kInterval - 200);
  EXPECT_EQ(heart->getHeartCount(), 3);
  EXPECT_EQ(storedText(Heart::kHeartCountKey), "3");
}

TEST_F(HeartTest, SpendingRefusesZeroNegativeAndMoreThanHeld) {
  storeState(2, 0);
  std::unique_ptr<Heart> heart = started();
  EXPECT_FALSE(heart->removeHeart(0));
  EXPECT_FALSE(heart->removeHeart(-1));
  EXPECT_FALSE(heart->removeHeart(3));
  EXPECT_EQ(heart->getHeartCount(), 2);
  EXPECT_TRUE(heart->removeHeart(2));
  EXPECT_EQ(heart->getHeartCount(), 0);
}

TEST_F(HeartTest, TickAddsOneDueHeartPerCall) {
  storeState(1, 0);
  std::unique_ptr<Heart> heart = started();
  engine::Clock::advance(3 * kInterval);
  heart->tick();
  EXPECT_EQ(heart->getHeartCount(), 2) << "3 hearts due, 1 added";
  heart->tick();
  heart->tick();
  EXPECT_EQ(heart->getHeartCount(), 4);
  heart->tick();
  EXPECT_EQ(heart->getHeartCount(), 4) << "no fourth interval has passed";
  EXPECT_EQ(heart->getTimerCountToNextHeart(), kInterval);
}

TEST_F(HeartTest, ReachingTheMaximumStopsTheTimer) {
  storeState(4, 0);
  std::unique_ptr<Heart> heart = started();
  engine::Clock::advance(kInterval + 10);
  heart->tick();
  EXPECT_EQ(heart->getHeartCount(), 5);
  EXPECT_EQ(heart->getTimerCountToNextHeart(), -10) << "the interval start did not move on filling up";
  engine::Clock::advance(5 * kInterval);
  heart->tick();
  EXPECT_EQ(heart->getHeartCount(), 5);
}

TEST_F(HeartTest, AnIntervalOfZeroOrBelowGivesNoHearts) {
  for (int interval : {0, -30}) {
    storeState(1, 10 * kInterval);
    std::unique_ptr<Heart> heart = started(5, interval);
    heart->tick();
    EXPECT_EQ(heart->getHeartCount(), 1) << "interval " << interval;
    EXPECT_EQ(heart->getManager().getNewHeartsCount(interval), 0) << "interval " << interval;
  }
}

TEST_F(HeartTest, ManyDueHeartsAreCountedAtOnce) {
  storeState(0, 0);
  std::unique_ptr<Heart> heart = started(5, 1);
  engine::Clock::advance(400000000);
  EXPECT_EQ(heart->getManager().getNewHeartsCount(1), 400000000);
}

TEST_F(HeartTest, CountAndIntervalSurviveARestart) {
  storeState(5, 0);
  std::unique_ptr<Heart> heart = started();
  heart->removeHeart(2);
  heart.reset();
  restart();
  engine::Clock::advance(kInterval + 60);
  heart = started();
  EXPECT_EQ(heart->getHeartCount(), 4);
  EXPECT_EQ(heart->getTimerCountToNextHeart(), kInterval - 60);
}

// 2038-01-19 03:14:07 UTC, the last second a 32-bit time_t holds, is crossed like any other.
TEST_F(HeartTest, TheCounterRefillsAcrossTheEndOfA32BitClock) {
  constexpr std::int64_t kStart = 2147483647 - 60;
  engine::Clock::setNow(kStart);
  DataManager::getInstance()->saveData(Heart::kHeartCountKey, 5, true);
  std::unique_ptr<Heart> heart = started();
  heart->removeHeart(2);
  engine::Clock::advance(kInterval + 60);
  heart->tick();
  EXPECT_EQ(heart->getHeartCount(), 4);
  EXPECT_EQ(heart->getTimerCountToNextHeart(), kInterval - 60);
  EXPECT_EQ(storedText("HM_LAST_SAVE_TIME"), std::to_string(kStart + kInterval));
  heart.reset();
  restart();
  heart = started();
  EXPECT_EQ(heart->getHeartCount(), 4);
  EXPECT_EQ(heart->getTimerCountToNextHeart(), kInterval - 60);
}

TEST_F(HeartTest, StoredTimesPastThe32BitRangeAreKept) {
  DataManager::getInstance()->saveData("HM_LAST_SAVE_TIME", std::string("99999999999"), true);
  DataManager::getInstance()->saveData("HM_DIFF_TIME", std::string("-99999999999"), true);
  HeartManager manager;
  EXPECT_EQ(manager.getLastSaveTime(), 99999999999);
  EXPECT_EQ(manager.getTimeDiff(), -99999999999);
}

TEST_F(HeartTest, TimeRequestIsAnAuthorizedPostToTheConfiguredHttpsEndpoint) {
  Heart heart;
  const engine::HttpRequest& request = heart.getManager().getRequest();
  EXPECT_EQ(request.type(), engine::HttpRequest::Type::Post);
  EXPECT_EQ(request.url(), "https://mirelo4.example.com/brackenfold/getCurrentTime.php");
  EXPECT_EQ(request.body(), "");
  // "brackenfold:Vq4nT8xLm2Rw6KpZ", the shipped settings.
  EXPECT_EQ(request.headers(),
            (std::vector<std::string>{"Authorization: Basic YnJhY2tlbmZvbGQ6VnE0blQ4eExtMlJ3NktwWg=="}));
  heart.setServerInform("http://127.0.0.1:1/", "t.php", "u:p");
  EXPECT_EQ(heart.getManager().getRequest().url(), "http://127.0.0.1:1/t.php");
  EXPECT_EQ(heart.getManager().getRequest().headers(), (std::vector<std::string>{"Authorization: Basic dTpw"}));
}

// Against the maker-server emulator, whose lives route checks the shipped user and password.
class HeartServerTest : public kit::MakerServerSuite<HeartTest> {
 protected:
  void SetUp() override {
    setenv("MIRELO4_SETTING_LIVES_SERVER_URL", server->baseUrl().c_str(), 1);
    HeartTest::SetUp();
    server->tell("/test/lives?shift=0&reply=time");
    server->setFault("/brackenfold/getCurrentTime.php", "none");
  }
  ~HeartServerTest() override {
    unsetenv("MIRELO4_SETTING_LIVES_SERVER_URL");
    Settings::getInstance()->reload();
  }

  // Asks the server for the time and waits for the reply to be handled.
  static void askServer(Heart& heart) {
    heart.updateServerTime();
    ASSERT_EQ(heart.getManager().getStatus(), HeartManager::kStatusRequesting);
    ASSERT_TRUE(kit::pollUntilIdle(*engine::HttpClient::getInstance())) << "no reply from the emulator";
  }
};

TEST_F(HeartServerTest, FirstReplyRecordsTheOffsetForGood) {
  server->tell("/test/lives?shift=-3600");
  std::unique_ptr<Heart> heart = started();
  heart->setCanGetServerTime(true);
  ASSERT_TRUE(kit::pollUntilIdle(*engine::HttpClient::getInstance()));
  const HeartManager& manager = heart->getManager();
  ASSERT_NE(manager.getServerTime(), 0) << "the emulator's reply was not read";
  // The emulator answers from the real clock, an hour behind; the device clock is pinned.
  const std::int64_t offset = manager.getTimeDiff();
  EXPECT_TRUE(manager.getHasTimeDiffRecord());
  EXPECT_EQ(offset, kit::kPinnedNow - manager.getServerTime());
  EXPECT_EQ(manager.getCheatTime(), 0);
  EXPECT_EQ(storedText("HM_HAS_DT_RECORD"), "1");
  EXPECT_EQ(storedText("HM_DIFF_TIME"), std::to_string(offset));
  EXPECT_TRUE(log.contains("current server time: "));

  heart.reset();
  restart();
  heart = started();
  EXPECT_TRUE(heart->getManager().getHasTimeDiffRecord());
  EXPECT_EQ(heart->getManager().getTimeDiff(), offset);
}

TEST_F(HeartServerTest, ADeviceClockMovedForwardEarnsNothing) {
  storeState(1, 0);
  std::unique_ptr<Heart> heart = started();
  heart->setCanGetServerTime(true);
  ASSERT_TRUE(kit::pollUntilIdle(*engine::HttpClient::getInstance()));
  engine::Clock::advance(2 * 3600);
  askServer(*heart);
  // The server's clock moved by the test's run time at most; the device's by two hours.
  EXPECT_NEAR(heart->getManager().getCheatTime(), 2 * 3600, 5);
  heart->tick();
  EXPECT_EQ(heart->getHeartCount(), 1) << "four intervals on the device clock, none on the server's";
  EXPECT_TRUE(log.contains("HeartManager - cheat time: "));
}

TEST_F(HeartServerTest, AServerAskedNoMoreLeavesTheClockUncorrected) {
  storeState(1, 0);
  std::unique_ptr<Heart> heart = started();
  heart->setCanGetServerTime(true);
  ASSERT_TRUE(kit::pollUntilIdle(*engine::HttpClient::getInstance()));
  engine::Clock::advance(2 * 3600);
  askServer(*heart);
  heart->setCanGetServerTime(false);
  heart->tick();
  EXPECT_EQ(heart->getHeartCount(), 2);
}

struct FaultCase {
  const char* what;
  const char* control;
  const char* logLine;
};

class HeartServerFault : public HeartServerTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(HeartServerFault, TurnsTheCorrectionOffAndKeepsTheRecord) {
  std::unique_ptr<Heart> heart = started();
  heart->setCanGetServerTime(true);
  ASSERT_TRUE(kit::pollUntilIdle(*engine::HttpClient::getInstance()));
  const std::int64_t offset = heart->getManager().getTimeDiff();
  ASSERT_NE(heart->getManager().getServerTime(), 0);

  server->tell(GetParam().control);
  engine::Clock::advance(3600);
  askServer(*heart);
  EXPECT_EQ(heart->getManager().getServerTime(), 0);
  EXPECT_EQ(heart->getManager().getCheatTime(), 0);
  EXPECT_EQ(heart->getManager().getTimeDiff(), offset);
  EXPECT_EQ(storedText("HM_DIFF_TIME"), std::to_string(offset));
  EXPECT_TRUE(log.contains(GetParam().logLine));
  EXPECT_NE(heart->getManager().getStatus(), HeartManager::kStatusRequesting);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeartServerFault,
    ::testing::Values(
        FaultCase{"status 500", "/test/fail?path=/brackenfold/getCurrentTime.php&kind=500", "error buffer: "},
        FaultCase{"a body that is no JSON", "/test/fail?path=/brackenfold/getCurrentTime.php&kind=garbage", "holds no"},
        FaultCase{"an object without the time", "/test/lives?reply=no-time", "holds no"},
        FaultCase{"the time as a number", "/test/lives?reply=wrong-type", "holds no"},
        FaultCase{"an array", "/test/lives?reply=not-object", "holds no"}),
    kit::CaseName());

TEST_F(HeartServerTest, AWrongPasswordIsRefusedAndNeverLogged) {
  std::unique_ptr<Heart> heart = started();
  heart->setServerInform(server->url("/brackenfold/"), "getCurrentTime.php", "brackenfold:Wrong0000Password");
  heart->setCanGetServerTime(true);
  ASSERT_TRUE(kit::pollUntilIdle(*engine::HttpClient::getInstance()));
  EXPECT_EQ(heart->getManager().getServerTime(), 0);
  EXPECT_FALSE(heart->getManager().getHasTimeDiffRecord());
  EXPECT_TRUE(log.contains("error buffer: "));
  for (const std::string& line : log.lines()) {
    EXPECT_EQ(line.find("Wrong0000Password"), std::string::npos) << line;
    EXPECT_EQ(line.find("Vq4nT8xLm2Rw6KpZ"), std::string::npos) << line;
  }
}
}  // namespace
