/*
 * Checks how the ads manager takes its interstitial weights and native reload interval from a
 * server, over real HTTP requests to an emulator. Each test starts a game whose start-up already
 * fetches both settings, which gives the known values 30, 70 and 180 seconds. The tests then ask
 * again at other addresses, pump frames until the replies are in and read the manager's getters. A
 * readable reply overwrites the settings, with defaults for what it lacks, whereas a failed one
 * must leave them as they were.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "engine/net/HttpClient.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/FaultyEndpoint.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/MakerServer.h"

namespace {

constexpr char kRatePath[] = "/ad/android/mirelo4/interstitial_rate.php";
constexpr char kReloadPath[] = "/ad/android/mirelo4/native_reload.php";
// Shorter than the emulator holds a timed-out reply.
constexpr std::chrono::milliseconds kShortTimeout{300};

// One counter for every event of both interfaces is enough, since the test only asks whether
// anything was reported at all.
class CountingListeners : public AdsVideoListener, public AdsInterstitialListener {
 public:
  void onAdsVideoReady() override { ++events; }
  void onAdsVideoStarted() override { ++events; }
  void onAdsVideoReward() override { ++events; }
  void onAdsVideoClosed() override { ++events; }
  void onAdsInterstitialReady() override { ++events; }
  void onAdsInterstitialStarted() override { ++events; }
  void onAdsInterstitialReward() override { ++events; }
  void onAdsInterstitialClosed() override { ++events; }
  void onAdsInterstitialFailed() override { ++events; }
  int events = 0;
};

// A Japanese device started against the emulator: its start-up asks for both settings.
class AdServerSettingsTest : public testing::Test {
 protected:
  // Waits for the start-up's own replies before the test body runs; otherwise a late one could
  // overwrite the values a test has just fetched.
  void SetUp() override {
    kit::GameKit::Options options;
    options.makerServer = server_.baseUrl();
    kit_ = std::make_unique<kit::GameKit>(options);
    ads_ = AdsManager::getInstance();
    ASSERT_TRUE(kit::stepFramesUntilIdle());
  }
  // Runs after a failed assertion too, so neither the shortened timeout nor a fault on the two
  // paths is left behind.
  void TearDown() override {
    engine::HttpClient::getInstance()->setTotalTimeout(engine::HttpClient::kDefaultTotalTimeout);
    for (const char* path : {kRatePath, kReloadPath}) server_.setFault(path, "none");
  }

  // Asks for both settings at these addresses and waits for the replies.
  void fetchBoth(const std::string& rateUrl, const std::string& reloadUrl) {
    ads_->setInterstitialRatio(rateUrl);
    ads_->setVideoAdfurikunNativeReloadTime(reloadUrl);
    ASSERT_TRUE(kit::stepFramesUntilIdle()) << "the replies did not come";
  }

  kit::MakerServer server_;
  std::unique_ptr<kit::GameKit> kit_;
  AdsManager* ads_ = nullptr;
};

TEST_F(AdServerSettingsTest, TheStartUpTakesTheWeightsAndTheIntervalFromTheServer) {
  EXPECT_EQ(ads_->getNendWeight(), 30);
  EXPECT_EQ(ads_->getImobileWeight(), 70);
  EXPECT_FLOAT_EQ(ads_->getNativeReloadInterval(), 180.0f);

  // The first reply carries only nend, so imobile goes from 70 to the default 50 instead of
  // keeping its old value. Seven minutes become 420 seconds.
  fetchBoth(server_.url(std::string(kRatePath) + "?only=nend&nend=80"),
            server_.url(std::string(kReloadPath) + "?minutes=7"));
  EXPECT_EQ(ads_->getNendWeight(), 80);
  EXPECT_EQ(ads_->getImobileWeight(), 50) << "a reply without the member did not set it back";
  EXPECT_FLOAT_EQ(ads_->getNativeReloadInterval(), 420.0f);
}

TEST_F(AdServerSettingsTest, WrongTypedMembersCountAsAbsent) {
  // The bodies are percent-encoded in the query. nend is a text and the interval an array, so both
  // fall back, while the number 9 beside the text is still taken.
  fetchBoth(server_.url("/test/text?body=%7B%22nend%22%3A%2280%22%2C%22imobile%22%3A9%7D"),
            server_.url("/test/text?body=%7B%22adfuriInterval%22%3A%5B3%5D%7D"));
  EXPECT_EQ(ads_->getNendWeight(), 50);
  EXPECT_EQ(ads_->getImobileWeight(), 9);
  EXPECT_FLOAT_EQ(ads_->getNativeReloadInterval(), 420.0f);
}

// The text serves as the case's name and also as the kind of fault passed to the endpoint.
struct FaultCase {
  const char* what;
};

class AdServerFault : public AdServerSettingsTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(AdServerFault, ChangesNothingAndTellsNoListener) {
  // Past the device side's loading of the video, whose ready event is not the server's.
  kit_->advance(2.5);
  CountingListeners listeners;
  ads_->setAdsVideoListener(&listeners);
  ads_->setAdsInterstitialListener(&listeners);
  // Counting starts here, so only events caused by the fetch below can fail the test.
  listeners.events = 0;
  const std::string kind = GetParam().what;
  // Shortened only after the start-up has fetched its settings, so those requests still had the
  // full time.
  if (kind == "timeout") engine::HttpClient::getInstance()->setTotalTimeout(kShortTimeout);
  kit::FaultyEndpoint endpoint(kind, server_, {kRatePath, kReloadPath});
  const std::string& base = endpoint.baseUrl();

  // The addresses ask for 1, 2 and 9 minutes, which all differ from the start-up's values, so a
  // reply taken by mistake would show.
  fetchBoth(base + kRatePath + "?nend=1&imobile=2", base + kReloadPath + "?minutes=9");
  EXPECT_EQ(ads_->getNendWeight(), 30);
  EXPECT_EQ(ads_->getImobileWeight(), 70);
  EXPECT_FLOAT_EQ(ads_->getNativeReloadInterval(), 180.0f);
  EXPECT_EQ(listeners.events, 0);
  // The listeners are a local variable, so the manager must let go of them before the test
  // returns.
  ads_->setAdsVideoListener(nullptr);
  ads_->setAdsInterstitialListener(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AdServerFault,
                         testing::Values(FaultCase{"refused"}, FaultCase{"timeout"}, FaultCase{"500"}, FaultCase{"tls"},
                                         FaultCase{"garbage"}),
                         kit::CaseName());

}  // namespace
