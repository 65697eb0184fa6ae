#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsBanner.h"
#include "ads/AdsClick.h"
#include "ads/AdsClickListener.h"
#include "ads/AdsInterstitialListener.h"
#include "ads/AdsVideoListener.h"
#include "ads/AdsWebView.h"
#include "ads/Gravity.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpRequestScope.h"

namespace engine {
class HttpClient;
class HttpResponse;
class Node;
class WebView;
}  // namespace engine

class AdsCrossPromotion;

// The one front of every ad network and house ad. Requests become calls on the device bridge
// (CommonFunction), which drives the networks on the device side; their events come back through the
// static callbacks to the listener of the moment. It also remembers whether the app left for the
// background because of something it put up itself (mayPause), so that coming back from an ad brings
// no other ad.
//
// A Japanese device is one whose current language (engine::Application) is Japanese at the moment of
// the call; it gets AdGeneration, i-mobile, nend and Adfurikun, every other device AdMob.
class AdsManager {
 public:
  // Steps of the cross-promotion launch counter: 0 on the first start, then 1 to this, round again.
  static constexpr int kCrossPromotionLaunchCycle = 6;
  // Slot of the AdMob interstitial that the game's start-up creates.
  static constexpr int kAdmobInterstitialSlot = 2;
  // Settings naming the i-mobile spots of the game-over and the resume interstitials.
  static constexpr char kImobileGameOverSpotKey[] = "ads_imobile_game_over_spot";
  static constexpr char kImobileResumeSpotKey[] = "ads_imobile_resume_spot";
  static constexpr int kDefaultWeight = 50;
  static constexpr float kDefaultNativeReloadInterval = 60.0f;
  // Seconds of native-video reload when the server names no interval.
  static constexpr float kFallbackNativeReloadInterval = 420.0f;

  // Created on first use, stored in _instance and only then init()ed, so init may call getInstance().
  static AdsManager* getInstance();
  // Deletes the instance (the game context's teardown; tests): its views go and its replies are dropped.
  static void destroyInstance();

  ~AdsManager();
  AdsManager(const AdsManager&) = delete;
  AdsManager& operator=(const AdsManager&) = delete;

  // Once per process: the launch counter, the more-apps page and the icon strip.
  void init();
  // Marks the next trip to the background as caused by an ad; nothing while paused.
  void mayPause();
  void pause();
  void resume();
  bool isPaused() const { return paused; }
  // The current background stay was caused by the manager.
  bool isInterstitialPaused() const { return interstitialPaused; }
  // Called by the screens every frame; nothing to do.
  void update(float dt, engine::Node* node);

  void setHasDialogAds(bool value) { hasDialogAds = value; }
  bool getHasDialogAds() const { return hasDialogAds; }
  void showDialogAds(bool requested) { dialogAdsRequested = requested; }

  // Network set-up, passed on to the bridge unchanged.
  void initAdmob(const std::string& appId);
  void createInterstitialAdmob(int slot, const std::string& unitId, bool flag);
  void createVideoAdmob(const std::string& unitId);
  bool isVideoAdmobReady();
  void createNativeAdmob();
  void onAdsAdmobNativeRecevied(const std::string& title, const std::string& text, const std::string& icon,
                                const std::string& image, const std::string& link);
  void initAdGeneration();
  void initNend();
  void createInterstitialNend(const std::string& idA, const std::string& idB, bool flag);
  void createFullBoardNend(const std::string& idA, const std::string& idB, bool flag);
  void createInterstitialVideoNend(const std::string& idA, const std::string& idB, bool flag);
  void showInterstitialVideoNend(const std::string& id, bool flag);
  void initImobile(const std::string& idA, const std::string& idB);
  void createInterstitialImobile(const std::string& spot, bool flag);
  void createOtherSceneInterstitialImobile(const std::string& spot, bool flag);
  void initVideoAdfurikun();
  void initVideoAdfurikun(const std::string& appId);
  void createVideoAdfurikun(const std::string& appId);
  bool isVideoAdfurikunReady();
  void createVideoAdfurikunNative(const std::string& appId, float x, float y, float width, float height,
                                  float screenWidth, float screenHeight, float glWidth, float glHeight);
  void showVideoAdfurikunNative();
  void hideVideoAdfurikunNative();
  void initYomob(const std::string& appId);
  void createVideoYomob(const std::string& unitId);
  bool isVideoYomobReady();
  void initOtherAID(const std::string& key);
  void showOtherAID();

  // The game-over interstitial: AdMob slot 2 off Japanese devices; on them i-mobile or nend, drawn by the
  // server's weights (useWeights) or by an even draw.
  void showInterstitial(bool useWeights, bool force);
  // The same choice with the i-mobile resume spot.
  void showResumeInterstitial(bool useWeights, bool force);
  // Each of these four does nothing while the stay is the manager's (isInterstitialPaused) unless forced.
  void showInterstitialAdmob(int slot, bool force);
  void showInterstitialImobile(const std::string& spot, bool force);
  void showFullBoardNend(const std::string& spot, bool force);
  void showInterstitialNend(bool force);
  bool isInterstitialReady() const { return true; }

  // Adfurikun on a Japanese device, AdMob otherwise. The screens ask isVideoReady() first.
  void showVideo();
  // True at the first network that has a video loaded: Adfurikun, AdMob, Yomob.
  bool isVideoReady();
  // Nothing while a video is showing (until the device side reports it closed or failed).
  void showVideoAdmob();
  void showVideoAdfurikun();
  void showVideoYomob();
  bool isVideoShowing() const { return videoShowing; }

  // Not owned; the listener clears itself (null) before it goes. A new video listener hears
  // onAdsVideoReady() at once when a video is already loaded.
  void setAdsVideoListener(AdsVideoListener* listener);
  void setAdsInterstitialListener(AdsInterstitialListener* listener);
  void setAdsClickListener(AdsClickListener* listener) { clickListener = listener; }

  // The device side's events, registered with the bridge; they act on _instance.
  static void onAdsVideoReady();
  static void onAdsVideoStarted();
  static void onAdsVideoReward();
  static void onAdsVideoClosed();
  static void onAdsVideoFailed();
  static void onAdsInterstitialReady();
  static void onAdsInterstitialStarted();
  static void onAdsInterstitialReward();
  static void onAdsInterstitialClosed();
  static void onAdsInterstitialFailed();
  static void onAdsClickOK();
  static void onAdsClickNG();

  void setClickAdReward(bool value) { clickAdReward = value; }
  bool getClickAdReward() const { return clickAdReward; }

  // The interstitial weights and the native-video reload interval from the maker's ad server. A reply
  // that failed or is not a JSON object changes nothing.
  void setInterstitialRatio(const std::string& url);
  void setVideoAdfurikunNativeReloadTime(const std::string& url);
  void onInterstitialRatioHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse& response);
  void onVideoAdfurikunNativeReloadTimeHttpRequestCompleted(engine::HttpClient* client,
                                                            const engine::HttpResponse& response);
  int getNendWeight() const { return nendWeight; }
  int getImobileWeight() const { return imobileWeight; }
  float getNativeReloadInterval() const { return nativeReloadInterval; }
  int getCrossPromotionLaunchCount() const { return crossPromotionLaunchCount; }

  // Web-view ads, by id or all of them in creation order. The permanent forms change what a screen wants;
  // the temporary ones only dim the views in place.
  void createWebViewAds(int id, const std::string& url, const engine::Size& size, const engine::Vec2& position);
  void showWebViewAds(engine::Node* node, bool permanent);
  void showWebViewAds(engine::Node* node, int id);
  void hideWebViewAds(bool permanent);
  void hideWebViewAds(int id);
  // Only a bool or an int picks one of the pairs above and below: any other type (a long, a float, an enum, a
  // pointer) would silently convert to one of them.
  template <class Other>
  void showWebViewAds(engine::Node* node, Other) = delete;
  template <class Other>
  void hideWebViewAds(Other) = delete;
  bool isWebViewAdsVisible(int id) const;
  // The first web-view ad with that id, or null.
  AdsWebView* findWebViewAds(int id) const;

  // Click ads: one open at a time, from showClickAd until its page reports "_OK" or "_NG". While one is
  // open the banners, the icon strip and the web-view ads are out of the way.
  void createClickAd(int id, const std::string& url, const engine::Size& size, const engine::Vec2& position);
  void showClickAd(engine::Node* node, int id);
  void hideClickAd();
  // The first click ad with that id, or null.
  AdsClick* findClickAd(int id) const;

  // The icon strip: full width, 100 units high, hanging from the top or standing on the bottom edge.
  void createWebViewIcon(const std::string& url);
  void showWebViewIcon(engine::Node* node, Gravity gravity);
  void hideWebViewIcon();

  // The more-apps page, built once by init and shown by the more-apps screen.
  void createMoreApp(const std::string& url);
  void showMoreApp(engine::Node* node);
  void hideMoreApp();

  // Asks the maker's promotion server for the promoted apps, when the check-in allowed dialog ads and
  // this is not the first start; the reply picks one by the launch counter and pops it up.
  void createCrossPromotionAd(const std::string& url);
  void onCrossPromotionAdsHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse& response);
  AdsCrossPromotion* getCrossPromotion() const { return crossPromotion.get(); }

  // Banners, created by the game's start-up with id 0. A bool addresses every banner, an int one by id.
  void createBannerAdmob(int id, const std::string& unitId, float x, float y, float width, float height,
                         float screenWidth, float screenHeight, float glWidth, float glHeight, bool flag);
  void createBannerAdGeneration(int id, const std::string& spot, float x, float y, float width, float height,
                                float screenWidth, float screenHeight, float glWidth, float glHeight, bool flag);
  void showBanner(bool permanent);
  void showBanner(int id);
  void hideBanner(bool permanent);
  void hideBanner(int id);
  template <class Other>
  void showBanner(Other) = delete;
  template <class Other>
  void hideBanner(Other) = delete;

  // The views, for the desktop's drawing and the tests; null before they are made.
  engine::WebView* getIconView() const { return iconView.get(); }
  engine::WebView* getMoreAppView() const { return moreAppView.get(); }
  bool isIconVisible() const { return iconVisible; }

 private:
  AdsManager();

  void showChosenInterstitial(bool useWeights, bool force, const std::string& imobileSpot);
  // The gate of the single-network interstitials: false while the stay is the manager's, unless forced;
  // otherwise mayPause() has run.
  bool passesInterstitialGate(bool force);
  void sendGet(const std::string& url, const char* tag, engine::HttpRequest::Callback callback);
  AdsBanner* findBanner(int id) const;

  static AdsManager* _instance;

  bool initialised = false;
  bool paused = false;
  engine::RefPtr<engine::WebView> moreAppView;
  bool iconVisible = false;
  engine::RefPtr<engine::WebView> iconView;
  std::vector<std::unique_ptr<AdsWebView>> webViewAds;
  bool hasDialogAds = false;
  bool dialogAdsRequested = false;
  std::vector<std::unique_ptr<AdsBanner>> banners;
  bool leavingForAd = false;
  bool interstitialPaused = false;
  int nendWeight = kDefaultWeight;
  int imobileWeight = kDefaultWeight;
  AdsInterstitialListener* interstitialListener = nullptr;
  bool videoShowing = false;
  float nativeReloadInterval = kDefaultNativeReloadInterval;
  AdsVideoListener* videoListener = nullptr;
  bool clickAdReward = false;
  std::vector<std::unique_ptr<AdsClick>> clickAds;
  AdsClickListener* clickListener = nullptr;
  int crossPromotionLaunchCount = -1;
  std::unique_ptr<AdsCrossPromotion> crossPromotion;
  engine::HttpRequestScope requests;
};
