/*
 * Tests how the time manager fetches a number from a server and splits it into a timestamp, a date
 * part and a time part. A local server shared by the suite plays the replies; refreshFrom() sets
 * the address, starts the request and polls the HTTP client until it is idle, after which a test
 * compares the held values with the expected ones. The manager is a shared instance, so the
 * fixture destroys it before and after each test to keep values and addresses from carrying over.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/PercentEncoding.h"
#include "engine/platform/FileUtils.h"
#include "services/Settings.h"
#include "services/TimeManager.h"
#include "services/TimeServerListener.h"
#include "tests/kit/ClosedPort.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/MakerServer.h"
#include "tests/kit/TempFolder.h"

namespace {

struct ServerTime {
  int timestamp, date, time;
  bool operator==(const ServerTime& other) const {
    return timestamp == other.timestamp && date == other.date && time == other.time;
  }
};

// Lets gtest print the three numbers when a comparison fails.
std::ostream& operator<<(std::ostream& out, const ServerTime& t) {
  return out << "(" << t.timestamp << ", " << t.date << ", " << t.time << ")";
}

struct RecordingListener : TimeServerListener {
  // Keeps each report, so a test can tell one call from two with equal values.
  void onServerTimeReceived(int timestamp, int date, int time) override { received.push_back({timestamp, date, time}); }
  std::vector<ServerTime> received;
};

class TimeManagerTest : public ::testing::Test {
 protected:
  // Started once for the suite. The wanted reply travels in the address, so tests don't have to
  // reset the server between them.
  static void SetUpTestSuite() { server = new kit::MakerServer(); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }

  void SetUp() override {
    engine::FileUtils::getInstance()->setAssetsRoot(kit::sourceDir() + "/assets");
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    // Reloaded after both paths are set, because the files are looked up there; the manager is
    // destroyed after that so that the new one meets these settings.
    Settings::getInstance()->reload();
    TimeManager::destroyInstance();
    manager()->setServerTimeListener(&listener);
  }
  void TearDown() override {
    // The manager was given the address of the fixture's listener, so it has to go while the
    // listener still exists.
    TimeManager::destroyInstance();
    // Unset before the reload, which would otherwise take the test server's address again.
    unsetenv("MIRELO4_SETTING_TIME_SERVER_URL");
    Settings::getInstance()->reload();
  }

  static TimeManager* manager() { return TimeManager::getInstance(); }
  static engine::HttpClient& http() { return *engine::HttpClient::getInstance(); }
  static ServerTime held() { return {manager()->getTimestamp(), manager()->getDate(), manager()->getTime()}; }

  // Refreshes from the address and waits until the reply has been handled.
  void refreshFrom(const std::string& address) {
    manager()->setServer(address);
    manager()->updateTimeFromServer();
    // A failed assertion here leaves only this helper; the calling test goes on to its own checks.
    ASSERT_TRUE(kit::pollUntilIdle(http())) << "no reply from " << address;
  }
  // Refreshes from a server whose reply body is exactly `body`.
  void refreshWithBody(const std::string& body) {
    // Encoding lets a body hold spaces and line breaks, as in " 201801011200\n".
    refreshFrom(server->url("/test/text?body=" + engine::percentEncode(body)));
  }

  static kit::MakerServer* server;
  kit::TempFolder folder;
  RecordingListener listener;
};

kit::MakerServer* TimeManagerTest::server = nullptr;

TEST_F(TimeManagerTest, WithoutAnAddressNothingIsSent) {
  ASSERT_EQ(manager()->getServer(), "") << "the shipped settings leave the time server unset";
  manager()->updateTimeFromServer();
  // The call returned without queueing a request, so there is no reply to poll for.
  EXPECT_EQ(http().pendingCount(), 0u);
  EXPECT_EQ(held(), (ServerTime{0, 0, 0}));
}

// The number is split by 10000: 1712251230 gives date 171225 and time 1230, and 9999 gives date 0
// and time 9999. It is cut to 32 bits before the split, so 201801011200 becomes 201801011200 - 47
// * 2^32 = -62451712. A negative number, or the -1 that stands for an unreadable one, goes into
// all three fields unsplit.
TEST_F(TimeManagerTest, LastFourDigitsAreTheTimeAndNegativeOrNonNumbersAreCopied) {
  const std::vector<std::pair<std::string, ServerTime>> table = {
      {"1712251230", {1712251230, 171225, 1230}},
      {"0", {0, 0, 0}},
      {"9999", {9999, 0, 9999}},
      {"-5", {-5, -5, -5}},
      {" 201801011200\n", {-62451712, -62451712, -62451712}},  // cut to 32 bits, which is negative
      {"4294977296", {10000, 1, 0}},                           // 2^32 + 10000, cut to 32 bits
      {"2147483647", {2147483647, 214748, 3647}},
      {"42 and more", {42, 0, 42}},
      {"not a number", {-1, -1, -1}},
      {"", {-1, -1, -1}},
      {"99999999999999999999", {-1, -1, -1}},  // beyond 64 bits
  };
  for (const auto& [body, expected] : table) {
    // Starting empty for each body, the comparison below also shows that a reply is reported
    // exactly once, even when it holds no number.
    listener.received.clear();
    refreshWithBody(body);
    EXPECT_EQ(held(), expected) << "body \"" << body << "\"";
    EXPECT_EQ(listener.received, std::vector<ServerTime>{expected}) << "body \"" << body << "\"";
  }
}

TEST_F(TimeManagerTest, MakerServerTimeEndpointGivesDaysAndClockTime) {
  // 2024-04-05 12:30 UTC is day 19818 since 1970.
  refreshFrom(server->url("/time?at=" + std::to_string(19818LL * 86400 + 12 * 3600 + 30 * 60)));
  // 19818 * 10000 + 1230 = 198181230: the day count takes the place of the date, and 12:30 fills
  // the last four digits.
  EXPECT_EQ(held(), (ServerTime{198181230, 19818, 1230}));
}

TEST_F(TimeManagerTest, FailedRequestLeavesThePreviousValuesAndTellsNoOne) {
  // A good reply comes first, so that a failure which zeroed the values would show.
  refreshWithBody("1712251230");
  const kit::ClosedPort closed;
  for (const std::string& address :
       {server->url("/test/status?code=500"), server->url("/test/status?code=404"), closed.baseUrl() + "/time"}) {
    refreshFrom(address);
    EXPECT_EQ(held(), (ServerTime{1712251230, 171225, 1230})) << address;
  }
  // The single report belongs to the good reply; the three failures add none.
  EXPECT_EQ(listener.received.size(), 1u);
}

TEST_F(TimeManagerTest, ConfiguredAddressIsUsedWithoutSetServer) {
  // Digits need no percent-encoding, so the body is written straight into the address.
  setenv("MIRELO4_SETTING_TIME_SERVER_URL", server->url("/test/text?body=1712251230").c_str(), 1);
  Settings::getInstance()->reload();
  // The manager made in SetUp began without an address, so it is replaced by one created after the
  // reload.
  TimeManager::destroyInstance();
  manager()->updateTimeFromServer();
  ASSERT_TRUE(kit::pollUntilIdle(http()));
  EXPECT_EQ(held(), (ServerTime{1712251230, 171225, 1230}));
}

TEST_F(TimeManagerTest, ReplyAfterTheManagerIsDestroyedIsDropped) {
  manager()->setServer(server->url("/test/text?body=1712251230"));
  manager()->updateTimeFromServer();
  // Destroyed while the request is still pending. The reply comes in during the polling below, and
  // the listener, which is still alive, would record any report.
  TimeManager::destroyInstance();
  ASSERT_TRUE(kit::pollUntilIdle(http()));
  EXPECT_TRUE(listener.received.empty());
}

}  // namespace
