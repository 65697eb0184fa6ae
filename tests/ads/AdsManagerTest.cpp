/*
 * Exercises the ads manager through a test kit that starts the game and records the calls reaching
 * the device side as text, such as showImobile("1180002"). A test sets region, seed or stored
 * data, drives the manager, lets frames or seconds pass, then compares recorded calls, launch
 * counters or the letters a listener collected. Region decides the network: a Japanese device
 * draws between i-mobile and nend, an English one gets AdMob. The random cases depend on the seed
 * given to the kit, so extra draws before the ads would shift the expected strings. A block of
 * static_asserts checks overloads during compilation.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "frame/Game.h"
#include "platform/desktop/DesktopCommonFunction.h"
#include "services/DataManager.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/GameKit.h"

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
  // compare() clamps the length to what the text has, so a text shorter than the prefix simply
  // compares unequal and does not throw.
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The interstitials the device side was asked for, a letter each: i-mobile 'i', nend 'n', AdMob 'a'.
std::string shownInterstitials(const kit::GameKit& kit) {
  // Letters keep the order of the calls, and calls with other names add nothing. The nend
  // interstitial (showNendInterstitial) is one of those, so tests that care about it count it
  // separately.
  std::string shown;
  for (const std::string& call : kit.adCalls()) {
    if (startsWith(call, "showImobile(")) shown += 'i';
    if (startsWith(call, "showNendFullBoard(")) shown += 'n';
    if (startsWith(call, "showAdmobInterstitial(")) shown += 'a';
  }
  return shown;
}

// What the ad server would answer, handed to the manager as the HTTP client would.
engine::HttpResponse reply(long status, const std::string& body) {
  // The failure kind follows from the status, so a body sent with 404, for example, arrives marked
  // as a Status failure while 200 arrives with None.
  return engine::HttpResponse(
      engine::HttpRequest(), status, body,
      status == 200 ? engine::HttpResponse::Failure::None : engine::HttpResponse::Failure::Status, "");
}

// The banner and web-view ad pairs take a bool (every one, permanent or not) or an int (an id); any other
// argument must fail to compile rather than convert into one of them: a pointer would become true, a char or an
// unscoped enum an id.
enum UnscopedNumber { kUnscopedOne = 1 };
// The call is repeated in the trailing return type so that an argument without a usable overload
// removes the lambda from consideration. With a deduced return type the compiler would have to
// instantiate the body, and is_invocable would end in a compile error instead of answering false.
constexpr auto showBanner = [](AdsManager& ads, auto argument) -> decltype(ads.showBanner(argument)) {
  ads.showBanner(argument);
};
constexpr auto hideBanner = [](AdsManager& ads, auto argument) -> decltype(ads.hideBanner(argument)) {
  ads.hideBanner(argument);
};
// The null first argument just completes the call; the type of the second is what gets examined.
constexpr auto showWebViewAds = [](AdsManager& ads, auto argument) -> decltype(ads.showWebViewAds(nullptr, argument)) {
  ads.showWebViewAds(nullptr, argument);
};
constexpr auto hideWebViewAds = [](AdsManager& ads, auto argument) -> decltype(ads.hideWebViewAds(argument)) {
  ads.hideWebViewAds(argument);
};
template <class Call>
constexpr bool takesOnlyBoolOrInt(Call) {
  // With two plain overloads for bool and int, long and float would already be ambiguous, but
  // const char* would convert to bool, and char and the unscoped enum would promote to int. Those
  // three have to be turned away explicitly in the manager's declarations, and this is the check
  // that notices if that is lost.
  return std::is_invocable_v<Call, AdsManager&, bool> && std::is_invocable_v<Call, AdsManager&, int> &&
         !std::is_invocable_v<Call, AdsManager&, const char*> && !std::is_invocable_v<Call, AdsManager&, char> &&
         !std::is_invocable_v<Call, AdsManager&, UnscopedNumber> && !std::is_invocable_v<Call, AdsManager&, long> &&
         !std::is_invocable_v<Call, AdsManager&, float>;
}
static_assert(takesOnlyBoolOrInt(showBanner));
static_assert(takesOnlyBoolOrInt(hideBanner));
static_assert(takesOnlyBoolOrInt(showWebViewAds));
static_assert(takesOnlyBoolOrInt(hideWebViewAds));

TEST(AdsManagerTest, LaunchCounterStartsAtZeroThenCyclesOneToSix) {
  kit::GameKit kit;
  // Constructing the kit is launch 1, so the loop starts at 2 and the vector ends with nine
  // values. After 6 the count returns to 1, not 0: zero belongs to the very first launch.
  std::vector<int> counts{AdsManager::getInstance()->getCrossPromotionLaunchCount()};
  for (int launch = 2; launch <= 9; ++launch) {
    kit.relaunch();
    counts.push_back(AdsManager::getInstance()->getCrossPromotionLaunchCount());
  }
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 1, 2}));
  // The stored value must match the last count. The default of -1 lies outside the round, so a key
  // that was never written cannot pass for a 2.
  EXPECT_EQ(DataManager::getInstance()->loadData("KEY_ADS_CROSSPROMOTION_LC", -1, true), 2);
}

TEST(AdsManagerTest, DamagedLaunchCounterStartsTheRoundAgain) {
  kit::GameKit::Options unstarted;
  // The game must not start with the kit here: the damaged value has to be stored before
  // Game::getInstance() starts it and the counter is read.
  unstarted.startGame = false;
  kit::GameKit kit(unstarted);
  DataManager::getInstance()->saveData("KEY_ADS_CROSSPROMOTION_LC", -40, true);
  Game::getInstance();
  // A value outside the round leads to 1, the start of a round, and not to the 0 of a first
  // launch.
  EXPECT_EQ(AdsManager::getInstance()->getCrossPromotionLaunchCount(), 1);
}

// One row of the choice table: the server's reply, if any, the flag passed to showInterstitial,
// and the resulting sequence of networks.
struct ChoiceCase {
  const char* what;
  const char* rateReply;  // null: no reply, the weights stay 50 and 50
  bool useWeights;
  const char* shown;  // twelve interstitials after srand48(7)
};

class InterstitialChoice : public testing::TestWithParam<ChoiceCase> {};

// The first draw for seed 7 leaves 55 modulo 100. Against the default 50 that is nend, against an
// i-mobile weight of 70 it is i-mobile, and in the even draw it is i-mobile because it is odd. For
// the largest weights the sum is 4294967294, above any lrand48 value; wrapped to 32 bits it would
// be -2 and fall back to the even draw, giving a different string.
TEST_P(InterstitialChoice, OnAJapaneseDeviceFollowsTheWeightsOrAnEvenDraw) {
  kit::GameKit kit(kit::GameKit::Japanese, 7);
  AdsManager* ads = AdsManager::getInstance();
  // The reply has to arrive before the first interstitial, since the weights are used from the
  // first draw on.
  if (GetParam().rateReply) ads->onInterstitialRatioHttpRequestCompleted(nullptr, reply(200, GetParam().rateReply));
  for (int i = 0; i < 12; ++i) ads->showInterstitial(GetParam().useWeights, false);
  EXPECT_EQ(shownInterstitials(kit), GetParam().shown);
}

// With srand48(7) the first twelve lrand48 values give "niiinniinnii" taken modulo 100 against 50, and
// "innnnninniii" by odd (i-mobile) and even (nend).
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialChoice,
    testing::Values(
        ChoiceCase{"default weights", nullptr, true, "niiinniinnii"},
        ChoiceCase{"without weights", nullptr, false, "innnnninniii"},
        ChoiceCase{"weights ignored without useWeights", R"({"nend": 0, "imobile": 10})", false, "innnnninniii"},
        ChoiceCase{"nend weight zero", R"({"nend": 0, "imobile": 10})", true, "iiiiiiiiiiii"},
        ChoiceCase{"imobile weight zero", R"({"nend": 10, "imobile": 0})", true, "nnnnnnnnnnnn"},
        ChoiceCase{"imobile 70 of 100", R"({"nend": 30, "imobile": 70})", true, "iiiinniiinii"},
        ChoiceCase{"both zero falls back to the even draw", R"({"nend": 0, "imobile": 0})", true, "innnnninniii"},
        ChoiceCase{"negative sum falls back to the even draw", R"({"nend": -5, "imobile": -5})", true, "innnnninniii"},
        ChoiceCase{"largest weights do not overflow", R"({"nend": 2147483647, "imobile": 2147483647})", true,
                   "iiiiiiiiiiii"}),
    kit::CaseName());

TEST(AdsManagerTest, OffJapaneseDevicesEveryInterstitialIsAdmobSlotTwoWithoutADraw) {
  kit::GameKit kit(kit::GameKit::English, 7);
  AdsManager* ads = AdsManager::getInstance();
  ads->showInterstitial(true, false);
  ads->showInterstitial(false, false);
  ads->showResumeInterstitial(true, false);
  // The full text pins the slot number for all three calls, with and without weights and for the
  // resume variant; the letters below rule out an additional i-mobile or nend call.
  EXPECT_EQ(kit.adCallCount("showAdmobInterstitial(2)"), 3);
  EXPECT_EQ(shownInterstitials(kit), "aaa");
  srand48(7);
  const long first = lrand48();
  kit.seed(7);
  EXPECT_EQ(lrand48(), first) << "an AdMob interstitial drew from the game's generator";
}

TEST(AdsManagerTest, ResumeInterstitialUsesTheResumeSpotAndNendTheFullBoardSpot) {
  kit::GameKit kit(kit::GameKit::Japanese, 7);
  // Without weights, seed 7 gives an odd and then an even value, so two calls are enough to see
  // i-mobile once and nend once.
  for (int i = 0; i < 2; ++i) AdsManager::getInstance()->showResumeInterstitial(false, false);
  EXPECT_EQ(kit.adCallCount("showImobile(\"1180002\")"), 1);
  EXPECT_EQ(kit.adCallCount("showNendFullBoard(\"2270001\")"), 1);
}

TEST(AdsManagerTest, WhileTheStayIsTheAdsOwnOnlyForcedInterstitialsShow) {
  kit::GameKit kit;
  AdsManager* ads = AdsManager::getInstance();
  EXPECT_TRUE(ads->isInterstitialReady());
  // The mark must come before pause(): it is what turns the coming stay in the background into the
  // ads' own.
  ads->mayPause();
  ads->pause();
  // An assertion that ends the test, because the empty results below would mean nothing if the
  // manager were not in this state.
  ASSERT_TRUE(ads->isInterstitialPaused());
  ads->showInterstitialImobile("1", false);
  ads->showFullBoardNend("2", false);
  ads->showInterstitialAdmob(2, false);
  ads->showInterstitialNend(false);
  ads->showInterstitial(true, false);
  EXPECT_EQ(shownInterstitials(kit), "");
  EXPECT_EQ(kit.adCallCount("showNendInterstitial"), 0);

  // The last argument forces the show, which gets through although the state has not changed.
  ads->showInterstitialImobile("1", true);
  ads->showInterstitialNend(true);
  EXPECT_EQ(shownInterstitials(kit), "i");
  EXPECT_EQ(kit.adCallCount("showNendInterstitial"), 1);

  ads->resume();
  EXPECT_FALSE(ads->isInterstitialPaused());
  ads->showInterstitialImobile("1", false);
  // The record accumulates, so the second letter is the unforced show after resume() and the first
  // is the forced one from before.
  EXPECT_EQ(shownInterstitials(kit), "ii");
}

// A sequence of steps written as letters. Each sequence ends in 'p', since the test expects the
// manager to be paused when the steps are done.
struct StayCase {
  const char* what;
  // m mayPause, p pause, r resume, i showInterstitial(true, false), v showVideo, y showVideoYomob
  const char* steps;
  bool adsOwnStay;
};

class BackgroundStay : public testing::TestWithParam<StayCase> {};

// In "mprp" the return uses up the mark, so the second stay is not the ads' own. In "pmp" the mark
// comes while already away and has no effect, even on the pause that follows.
TEST_P(BackgroundStay, CountsAsTheAdsOwnOnlyWhenMarkedBeforeLeaving) {
  kit::GameKit kit(kit::GameKit::English);
  AdsManager* ads = AdsManager::getInstance();
  for (const char* step = GetParam().steps; *step; ++step) {
    switch (*step) {
      case 'm':
        ads->mayPause();
        break;
      case 'p':
        ads->pause();
        break;
      case 'r':
        ads->resume();
        break;
      case 'i':
        ads->showInterstitial(true, false);
        break;
      case 'v':
        ads->showVideo();
        break;
      case 'y':
        ads->showVideoYomob();
        break;
      default:
        // FAIL() returns from the test body, so a mistyped letter ends the case before the
        // expectations are reached.
        FAIL() << "unknown step " << *step;
    }
  }
  EXPECT_TRUE(ads->isPaused());
  EXPECT_EQ(ads->isInterstitialPaused(), GetParam().adsOwnStay);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundStay,
    testing::Values(StayCase{"marked then left", "mp", true}, StayCase{"left on its own", "p", false},
                    StayCase{"return clears the mark", "mprp", false},
                    StayCase{"mark while away is ignored", "pmp", false}, StayCase{"an interstitial marks", "ip", true},
                    StayCase{"a video marks", "vp", true}, StayCase{"a Yomob video does not mark", "yp", false}),
    kit::CaseName());

TEST(AdsManagerTest, PauseAndResumeReachTheNetworks) {
  kit::GameKit kit;
  AdsManager::getInstance()->pause();
  AdsManager::getInstance()->resume();
  EXPECT_EQ(kit.adCallCount("pauseAdsLoading"), 1);
  EXPECT_EQ(kit.adCallCount("resumeAdsLoading"), 1);
  EXPECT_FALSE(AdsManager::getInstance()->isPaused());
}

// Collects one letter per event, which checks order and number in a single comparison. 'W' stands
// for the reward because 'R' is taken by ready.
class CountingVideoListener : public AdsVideoListener {
 public:
  void onAdsVideoReady() override { events += 'R'; }
  void onAdsVideoStarted() override { events += 'S'; }
  void onAdsVideoReward() override { events += 'W'; }
  void onAdsVideoClosed() override { events += 'C'; }
  std::string events;
};

TEST(AdsManagerTest, AWatchedVideoReportsReadyStartedRewardAndClosedToTheListener) {
  kit::GameKit kit(kit::GameKit::English);
  // The wait lasts past the load time, so the video is already loaded when the listener is set.
  kit.advance(DesktopCommonFunction::kVideoLoadSeconds + 0.5);
  CountingVideoListener listener;
  AdsManager* ads = AdsManager::getInstance();
  ads->setAdsVideoListener(&listener);
  EXPECT_EQ(listener.events, "R") << "a new listener hears at once that a video is loaded";

  ASSERT_TRUE(ads->isVideoReady());
  ads->showVideo();
  ads->showVideo();
  EXPECT_EQ(kit.adCallCount("showAdmobVideo"), 1) << "a second show before the first closed went through";
  // Playing to the end brings the reward but does not close the video; it counts as showing until
  // the player leaves it with the back button.
  kit.advance(DesktopCommonFunction::kVideoSeconds + 0.5);
  EXPECT_EQ(listener.events, "RSW");
  EXPECT_TRUE(ads->isVideoShowing());
  ASSERT_TRUE(kit.device().overlay()->backPressed());
  kit.step();
  EXPECT_EQ(listener.events, "RSWC");
  EXPECT_FALSE(ads->isVideoShowing());
  // The listener is a local declared after the kit and is therefore destroyed first. Taking it out
  // here keeps the manager from holding a dangling pointer while the kit shuts down.
  ads->setAdsVideoListener(nullptr);
}

// The video listener has no failed event, so a failure has to come through as closed; otherwise a
// screen waiting for the end would never hear of it. The showing flag must fall too, or the second
// showVideo() would be swallowed.
TEST(AdsManagerTest, AFailedVideoReachesTheListenerAsClosedAndFreesTheNextShow) {
  kit::GameKit kit;
  CountingVideoListener listener;
  AdsManager* ads = AdsManager::getInstance();
  ads->setAdsVideoListener(&listener);
  // Not loaded yet: the device side fails the video.
  ads->showVideo();
  EXPECT_EQ(kit.adCallCount("showAdfurikunVideo"), 1);
  kit.step();
  EXPECT_EQ(listener.events, "C");
  EXPECT_FALSE(ads->isVideoShowing());
  ads->showVideo();
  EXPECT_EQ(kit.adCallCount("showAdfurikunVideo"), 2);
  ads->setAdsVideoListener(nullptr);
}

TEST(AdsManagerTest, WithoutAListenerEventsAreDroppedButAnEndedVideoStillEnds) {
  kit::GameKit kit;
  CountingVideoListener listener;
  AdsManager* ads = AdsManager::getInstance();
  ads->setAdsVideoListener(&listener);
  // Setting a listener and removing it again shows that removal takes effect, not merely that no
  // listener was ever there.
  ads->setAdsVideoListener(nullptr);
  ads->showVideo();
  kit.advance(0.1);
  EXPECT_EQ(listener.events, "");
  // The showing flag is the manager's own state and must be cleared even with nobody to tell.
  EXPECT_FALSE(ads->isVideoShowing());
}

// Unlike the video listener this one has a failed event of its own, recorded as 'F'.
class CountingInterstitialListener : public AdsInterstitialListener {
 public:
  void onAdsInterstitialReady() override { events += 'R'; }
  void onAdsInterstitialStarted() override { events += 'S'; }
  void onAdsInterstitialReward() override { events += 'W'; }
  void onAdsInterstitialClosed() override { events += 'C'; }
  void onAdsInterstitialFailed() override { events += 'F'; }
  std::string events;
};

TEST(AdsManagerTest, InterstitialEventsReachTheirListener) {
  kit::GameKit kit(kit::GameKit::English);
  CountingInterstitialListener listener;
  AdsManager* ads = AdsManager::getInstance();
  ads->setAdsInterstitialListener(&listener);
  ads->showInterstitial(true, false);
  kit.step();
  ASSERT_TRUE(kit.device().overlay()->backPressed());
  kit.step();
  // Showing and closing gives exactly these two events; neither a reward nor a failure belongs to
  // this path.
  EXPECT_EQ(listener.events, "SC");
  ads->setAdsInterstitialListener(nullptr);
}

}  // namespace
