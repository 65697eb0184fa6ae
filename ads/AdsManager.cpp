/*
 * Gives the game one object for its ad networks and passes most calls on to the device side
 * through CommonFunction. Interstitials go through a shared gate that depends on mayPause(),
 * pause() and resume(), and the two main video calls share a flag that lets one video run at a
 * time. Device events come back through static callbacks, which look up the instance and tell the
 * listener set at that moment. Server replies change the interstitial weights and the reload
 * interval later, on their own time; banners are kept in a list and found by id.
 */
#include "ads/AdsManager.h"

#include <cstdint>
#include <cstdlib>

#include "ads/AdHosts.h"
#include "ads/AdServerReplies.h"
#include "ads/AdsBannerAdGeneration.h"
#include "ads/AdsBannerAdmob.h"
#include "ads/AdsCrossPromotion.h"
#include "ads/FirstWithId.h"
#include "bridge/CommonFunction.h"
#include "engine/base/ClearThenDelete.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "services/DataManager.h"
#include "services/DeviceLanguage.h"
#include "services/Formatted.h"
#include "services/Settings.h"

namespace {
constexpr char kLaunchCountKey[] = "KEY_ADS_CROSSPROMOTION_LC";
constexpr char kNendFullBoardSpotKey[] = "ads_nend_full_board_spot";
constexpr char kInterstitialRatioTag[] = "InterstitialRatio";
constexpr char kNativeReloadTimeTag[] = "VideoNativeAdfurikunReloadTime";
constexpr char kMoreAppsPath[] = "/app/apps2.php?l=%s&os=android&pn=%s";
// The arguments go in the opposite order to kMoreAppsPath: package first, then language. init()
// must pass them accordingly.
constexpr char kIconStripPath[] = "/ad/android/house_top/?pn=%s&l=%s";

CommonFunction& bridge() { return *CommonFunction::getInstance(); }

std::string setting(const char* key) { return Settings::getInstance()->getString(key); }

}  // namespace

AdsManager* AdsManager::_instance = nullptr;

// The pointer is set before init() runs, so a call to getInstance() from within init() finds this
// object instead of building a second one.
AdsManager* AdsManager::getInstance() {
  if (!_instance) {
    _instance = new AdsManager();
    _instance->init();
  }
  return _instance;
}

void AdsManager::destroyInstance() { engine::clearThenDelete(_instance); }

AdsManager::AdsManager() {
  // Until a listener is set, events from the device side go nowhere (the video's end still ends it).
  bridge().setAdsAdmobNativeCallback(nullptr);
  bridge().setAdsInterstitialCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
  // Registered with or without a listener: the callbacks drop events nobody listens to, but a video that
  // closes or fails must still end, or every later video of the process would be refused.
  bridge().setAdsVideoCallback(&AdsManager::onAdsVideoReady, &AdsManager::onAdsVideoStarted,
                               &AdsManager::onAdsVideoReward, &AdsManager::onAdsVideoClosed,
                               &AdsManager::onAdsVideoFailed);
  // The default of -1 marks an installation with no stored count; init() adds one and gets 0.
  crossPromotionLaunchCount = DataManager::getInstance()->loadData(kLaunchCountKey, -1, true);
}

AdsManager::~AdsManager() {
  // Either view may be null if it was not created. One that is on a scene has to be taken off,
  // since the scene would otherwise go on showing it.
  for (engine::WebView* view : {moreAppView.get(), iconView.get()}) {
    if (view) view->removeFromParent();
  }
}

void AdsManager::init() {
  if (initialised) return;
  // 0 on the first start of an installation, then 1 to 6 round again. A stored count that is out of
  // range (a damaged store) starts the round again rather than giving a negative count.
  int count = crossPromotionLaunchCount + 1;
  // With a cycle of 6, a stored 6 becomes 7 and goes back to 1, so 0 does not return after the
  // first start. A stored -5 becomes -4 and also gives 1.
  if (count > kCrossPromotionLaunchCycle || count < 0) count = 1;
  crossPromotionLaunchCount = count;
  // Saved at once, so a start counts even if the game is killed soon after.
  DataManager::getInstance()->saveData(kLaunchCountKey, count, true);

  const std::string language = deviceLanguageCode();
  const std::string package = bridge().getPackageName();
  createMoreApp(adServerUrl(formatted(kMoreAppsPath, language.c_str(), package.c_str())));
  createWebViewIcon(adServerUrl(formatted(kIconStripPath, package.c_str(), language.c_str())));
  initialised = true;
}

// To be called just before something that takes the player out of the game for an ad. The mark is
// read by the next pause() and cleared by resume(); while already paused it is not set, as it
// would come too late for that pause.
void AdsManager::mayPause() {
  if (!paused) leavingForAd = true;
}

void AdsManager::pause() {
  paused = true;
  bridge().pauseAdsLoading();
  // Set only when an ad caused the pause. If the player just left the game, unforced interstitials
  // stay allowed; if an ad covers it, they are refused until resume().
  interstitialPaused = leavingForAd;
}

// Ends the hold on interstitials. One meant for the player's return must be asked for after this
// call, or be forced, because the gate refuses it while the hold lasts.
void AdsManager::resume() {
  paused = false;
  bridge().resumeAdsLoading();
  leavingForAd = false;
  interstitialPaused = false;
}

void AdsManager::update(float, engine::Node*) {}

void AdsManager::initAdmob(const std::string& appId) { bridge().initAdmob(appId); }
void AdsManager::createInterstitialAdmob(int slot, const std::string& unitId, bool flag) {
  bridge().createAdmobInterstitial(slot, unitId, flag);
}
void AdsManager::createVideoAdmob(const std::string& unitId) { bridge().createAdmobVideo(unitId); }
bool AdsManager::isVideoAdmobReady() { return bridge().isAdmobVideoReady(); }
void AdsManager::createNativeAdmob() { bridge().createAdmobNative(); }
void AdsManager::onAdsAdmobNativeRecevied(const std::string&, const std::string&, const std::string&,
                                          const std::string&, const std::string&) {}
void AdsManager::initAdGeneration() { bridge().initAdGeneration(); }
void AdsManager::initNend() { bridge().initNend(); }
void AdsManager::createInterstitialNend(const std::string& idA, const std::string& idB, bool flag) {
  bridge().createNendInterstitial(idA, idB, flag);
}
void AdsManager::createFullBoardNend(const std::string& idA, const std::string& idB, bool flag) {
  bridge().createNendFullBoard(idA, idB, flag);
}
void AdsManager::createInterstitialVideoNend(const std::string&, const std::string&, bool) {}
void AdsManager::showInterstitialVideoNend(const std::string&, bool) {}
void AdsManager::initImobile(const std::string& idA, const std::string& idB) { bridge().initImobile(idA, idB); }
void AdsManager::createInterstitialImobile(const std::string& spot, bool flag) { bridge().createImobile(spot, flag); }
void AdsManager::createOtherSceneInterstitialImobile(const std::string& spot, bool flag) {
  bridge().createImobile(spot, flag);
}
void AdsManager::initVideoAdfurikun() { bridge().initAdfurikunVideo(); }
// Does in one call what initVideoAdfurikun() and createVideoAdfurikun() do in two.
void AdsManager::initVideoAdfurikun(const std::string& appId) {
  bridge().initAdfurikunVideo();
  bridge().createAdfurikunVideo(appId);
}
void AdsManager::createVideoAdfurikun(const std::string& appId) { bridge().createAdfurikunVideo(appId); }
bool AdsManager::isVideoAdfurikunReady() { return bridge().isAdfurikunVideoReady(); }
void AdsManager::createVideoAdfurikunNative(const std::string& appId, float x, float y, float width, float height,
                                            float screenWidth, float screenHeight, float glWidth, float glHeight) {
  bridge().createAdfurikunNativeVideo(appId, x, y, width, height, screenWidth, screenHeight, glWidth, glHeight);
}
void AdsManager::showVideoAdfurikunNative() { bridge().showAdfurikunNativeVideo(); }
void AdsManager::hideVideoAdfurikunNative() { bridge().hideAdfurikunNativeVideo(); }
void AdsManager::initYomob(const std::string& appId) { bridge().initYomob(appId); }
void AdsManager::createVideoYomob(const std::string& unitId) { bridge().createYomobVideo(unitId); }
bool AdsManager::isVideoYomobReady() { return bridge().isYomobVideoReady(); }
void AdsManager::initOtherAID(const std::string& key) { bridge().initAID(key); }
void AdsManager::showOtherAID() { bridge().showAIDDialog(); }

void AdsManager::showInterstitial(bool useWeights, bool force) {
  showChosenInterstitial(useWeights, force, setting(kImobileGameOverSpotKey));
}

// Differs from showInterstitial() only in the i-mobile spot; AdMob's slot and nend's spot are the
// same for both.
void AdsManager::showResumeInterstitial(bool useWeights, bool force) {
  showChosenInterstitial(useWeights, force, setting(kImobileResumeSpotKey));
}

// Outside Japanese devices the weights and the spot play no part. On a Japanese device one draw
// picks between i-mobile and nend, and the chosen network's own method then applies the gate.
void AdsManager::showChosenInterstitial(bool useWeights, bool force, const std::string& imobileSpot) {
  if (!isJapaneseDevice()) {
    showInterstitialAdmob(kAdmobInterstitialSlot, force);
    return;
  }
  // lrand48() gives no negative numbers, so the remainders below start at 0.
  const long draw = lrand48();
  // The weights come from the server: a sum of zero or below cannot be drawn from, so the even draw
  // stands in. Summed wide, so two large weights cannot overflow.
  const std::int64_t weightSum = std::int64_t{imobileWeight} + nendWeight;
  // With i-mobile at 3 and nend at 1 the sum is 4: remainders 0, 1 and 2 pick i-mobile and 3 picks
  // nend. A negative weight with a positive sum shuts its network out: at -1 and 3 no remainder is
  // below -1, so nend is picked each time. Without usable weights, odd draws go to i-mobile and
  // even ones to nend.
  const bool imobile = useWeights && weightSum > 0 ? draw % weightSum < imobileWeight : draw % 2 == 1;
  if (imobile) {
    showInterstitialImobile(imobileSpot, force);
  } else {
    showFullBoardNend(setting(kNendFullBoardSpotKey), force);
  }
}

// Not a plain test: passing also marks the coming pause as caused by an ad. Call it once, right
// before the bridge's show call, and not merely to ask whether an interstitial could be shown.
bool AdsManager::passesInterstitialGate(bool force) {
  // A forced interstitial ignores the hold but still sets the mark below.
  if (interstitialPaused && !force) return false;
  mayPause();
  return true;
}

void AdsManager::showInterstitialAdmob(int slot, bool force) {
  if (passesInterstitialGate(force)) bridge().showAdmobInterstitial(slot);
}

void AdsManager::showInterstitialImobile(const std::string& spot, bool force) {
  if (passesInterstitialGate(force)) bridge().showImobile(spot);
}

void AdsManager::showFullBoardNend(const std::string& spot, bool force) {
  if (passesInterstitialGate(force)) bridge().showNendFullBoard(spot);
}

void AdsManager::showInterstitialNend(bool force) {
  if (passesInterstitialGate(force)) bridge().showNendInterstitial();
}

void AdsManager::showVideo() {
  if (isJapaneseDevice()) {
    showVideoAdfurikun();
  } else {
    showVideoAdmob();
  }
}

bool AdsManager::isVideoReady() { return isVideoAdfurikunReady() || isVideoAdmobReady() || isVideoYomobReady(); }

void AdsManager::showVideoAdmob() {
  // A second request is dropped, not queued, until the running video has closed or failed.
  if (videoShowing) return;
  // Set before the bridge is called, so that an end reported during that call clears the flag and
  // is not overwritten afterwards.
  videoShowing = true;
  mayPause();
  bridge().showAdmobVideo();
}

void AdsManager::showVideoAdfurikun() {
  // The same flag as for AdMob, so a video of one network also keeps the other's from starting.
  if (videoShowing) return;
  videoShowing = true;
  mayPause();
  bridge().showAdfurikunVideo();
}

void AdsManager::showVideoYomob() { bridge().showYomobVideo(); }

void AdsManager::setAdsVideoListener(AdsVideoListener* listener) {
  videoListener = listener;
  // The ready event may have come before this listener was set, so it is told now instead of
  // waiting for the next one. The call happens inside this method, so the listener must be able to
  // take events already.
  if (listener && isVideoReady()) listener->onAdsVideoReady();
}

// The listener's protected destructor means the manager cannot delete it: its owner passes null
// here before destroying it.
void AdsManager::setAdsInterstitialListener(AdsInterstitialListener* listener) {
  interstitialListener = listener;
  if (!listener) {
    // Unlike the video callbacks these can be taken off entirely, because they only forward events
    // and no state of the manager depends on them.
    bridge().setAdsInterstitialCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
    return;
  }
  bridge().setAdsInterstitialCallback(&AdsManager::onAdsInterstitialReady, &AdsManager::onAdsInterstitialStarted,
                                      &AdsManager::onAdsInterstitialReward, &AdsManager::onAdsInterstitialClosed,
                                      &AdsManager::onAdsInterstitialFailed);
}

// The callbacks are static because the bridge is given plain function addresses. Each one looks
// for the instance and the listener when the event arrives, and drops the event if either is
// absent.
void AdsManager::onAdsVideoReady() {
  if (_instance && _instance->videoListener) _instance->videoListener->onAdsVideoReady();
}
void AdsManager::onAdsVideoStarted() {
  if (_instance && _instance->videoListener) _instance->videoListener->onAdsVideoStarted();
}
void AdsManager::onAdsVideoReward() {
  if (_instance && _instance->videoListener) _instance->videoListener->onAdsVideoReward();
}
void AdsManager::onAdsVideoClosed() {
  if (!_instance) return;
  // Cleared before the listener is told, so that it can start another video from within its
  // callback, and cleared even when there is no listener.
  _instance->videoShowing = false;
  if (_instance->videoListener) _instance->videoListener->onAdsVideoClosed();
}
// The video listener has no failure event: a failed video ends as a closed one.
void AdsManager::onAdsVideoFailed() { onAdsVideoClosed(); }

void AdsManager::onAdsInterstitialReady() {
  if (_instance && _instance->interstitialListener) _instance->interstitialListener->onAdsInterstitialReady();
}
void AdsManager::onAdsInterstitialStarted() {
  if (_instance && _instance->interstitialListener) _instance->interstitialListener->onAdsInterstitialStarted();
}
void AdsManager::onAdsInterstitialReward() {
  if (_instance && _instance->interstitialListener) _instance->interstitialListener->onAdsInterstitialReward();
}
void AdsManager::onAdsInterstitialClosed() {
  if (_instance && _instance->interstitialListener) _instance->interstitialListener->onAdsInterstitialClosed();
}
void AdsManager::onAdsInterstitialFailed() {
  if (_instance && _instance->interstitialListener) _instance->interstitialListener->onAdsInterstitialFailed();
}

void AdsManager::onAdsClickOK() {
  if (!_instance) return;
  // Both outcomes clear this before telling the listener, which therefore already sees the click
  // ad as finished.
  _instance->clickAdReward = false;
  if (_instance->clickListener) _instance->clickListener->onAdsClickOK();
}
void AdsManager::onAdsClickNG() {
  if (!_instance) return;
  _instance->clickAdReward = false;
  if (_instance->clickListener) _instance->clickListener->onAdsClickNG();
}

void AdsManager::sendGet(const std::string& url, const char* tag, engine::HttpRequest::Callback callback) {
  engine::HttpRequest request(engine::HttpRequest::Type::Get, url);
  request.setTag(tag);
  request.setCallback(std::move(callback));
  engine::HttpClient::getInstance()->send(request, requests);
}

// Returns before the reply is in; interstitials shown meanwhile are drawn with the weights held so
// far.
void AdsManager::setInterstitialRatio(const std::string& url) {
  sendGet(url, kInterstitialRatioTag, [this](engine::HttpClient* client, const engine::HttpResponse& response) {
    onInterstitialRatioHttpRequestCompleted(client, response);
  });
}

void AdsManager::setVideoAdfurikunNativeReloadTime(const std::string& url) {
  sendGet(url, kNativeReloadTimeTag, [this](engine::HttpClient* client, const engine::HttpResponse& response) {
    onVideoAdfurikunNativeReloadTimeHttpRequestCompleted(client, response);
  });
}

// A failed request (refused, timed out, an error status, a TLS failure) or a body that is not a JSON
// object leaves the previous values: nothing is logged or told.
void AdsManager::onInterstitialRatioHttpRequestCompleted(engine::HttpClient*, const engine::HttpResponse& response) {
  // Only status 200 is accepted: another successful status, such as 204, leaves the weights alone
  // as well.
  if (!response.succeeded() || response.statusCode() != 200) return;
  // Both weights are replaced together. A reply of {"nend": 2} sets nend to 2 and puts i-mobile
  // back to kDefaultWeight, even if an earlier reply had given it another value.
  if (const auto weights = parseInterstitialRatio(response.body(), kDefaultWeight)) {
    nendWeight = weights->nend;
    imobileWeight = weights->imobile;
  }
}

void AdsManager::onVideoAdfurikunNativeReloadTimeHttpRequestCompleted(engine::HttpClient*,
                                                                      const engine::HttpResponse& response) {
  if (!response.succeeded() || response.statusCode() != 200) return;
  // An object without the interval is not a failure: it sets the fallback in place of an interval
  // received before.
  if (const auto seconds = parseNativeReloadInterval(response.body(), kFallbackNativeReloadInterval)) {
    nativeReloadInterval = *seconds;
  }
}

void AdsManager::createBannerAdmob(int id, const std::string& unitId, float x, float y, float width, float height,
                                   float screenWidth, float screenHeight, float glWidth, float glHeight, bool flag) {
  // Building the object already creates the banner on the device side. Its wish starts as not
  // visible, so showBanner(false) passes it over until a permanent show has asked for it.
  banners.push_back(std::make_unique<AdsBannerAdmob>(id, unitId, x, y, width, height, screenWidth, screenHeight,
                                                     glWidth, glHeight, flag));
}

void AdsManager::createBannerAdGeneration(int id, const std::string& spot, float x, float y, float width, float height,
                                          float screenWidth, float screenHeight, float glWidth, float glHeight,
                                          bool flag) {
  banners.push_back(std::make_unique<AdsBannerAdGeneration>(id, spot, x, y, width, height, screenWidth, screenHeight,
                                                            glWidth, glHeight, flag));
}

// With false this is the way back from hideBanner(false): banners that no screen wants stay down.
// With true every banner in the list becomes wanted.
void AdsManager::showBanner(bool permanent) {
  for (const auto& banner : banners) banner->show(permanent);
}

// The argument's type picks the overload: showBanner(0) permanently shows the banner with id 0,
// while showBanner(false) is a temporary show of them all. An id that is not in the list does
// nothing.
void AdsManager::showBanner(int id) {
  if (AdsBanner* banner = findBanner(id)) banner->show(true);
}

void AdsManager::hideBanner(bool permanent) {
  for (const auto& banner : banners) banner->hide(permanent);
}

// Permanent, so a later showBanner(false) does not bring this banner back.
void AdsManager::hideBanner(int id) {
  if (AdsBanner* banner = findBanner(id)) banner->hide(true);
}

// The list keeps ownership of the banner; callers test the result for null before using it.
AdsBanner* AdsManager::findBanner(int id) const { return firstWithId(banners, id); }
