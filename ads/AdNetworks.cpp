/*
 * Sets up the ads for the device's language: startAdNetworks reads the screen metrics, works out
 * positions in design units and hands AdsManager the ids and keys it reads from Settings. The two
 * language branches share the banner's id, place and size but no network, and each network is
 * initialised before anything is created on it.
 */
#include "ads/AdNetworks.h"

#include <array>
#include <string>

#include "ads/AdHosts.h"
#include "ads/AdIds.h"
#include "ads/AdsManager.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "services/DeviceLanguage.h"
#include "services/ScreenMetrics.h"
#include "services/Settings.h"

namespace {
// Positions in design units from the bottom left.
constexpr float kBannerY = 50.0f;
// Used for the banner in both branches, so a change here alters the AdGeneration and the AdMob
// banner alike.
constexpr engine::Size kBannerSize{320.0f, 50.0f};
struct WebViewAdSlot {
  int id;
  const char* page;
  engine::Size size;  // the page's size, shown doubled
};
// An entry finds its place through its id, which indexes the positions in startAdNetworks. The ids
// must therefore stay within 0 to 2, whatever the order of the rows.
constexpr std::array<WebViewAdSlot, 3> kWebViewAds = {{
    {kTopWebViewAd, "/ad/ios/mirelo4/ad1_android.php", {148.0f, 46.0f}},
    {kMiddleWebViewAd, "/ad/ios/mirelo4/ad2_android.php", {257.0f, 46.0f}},
    {kCornerWebViewAd, "/ad/ios/mirelo4/ad3_android.php", {50.0f, 50.0f}},
}};
// The 148 x 46 page, for example, is shown in a view of 296 x 92.
constexpr float kWebViewAdScale = 2.0f;
// The drops are measured down from the top edge, the middle ad's Y up from the bottom, and the
// corner ad's left offset from the screen's centre line.
constexpr float kTopWebViewAdDrop = 50.0f;
constexpr float kMiddleWebViewAdY = 150.0f;
constexpr float kCornerWebViewAdLeft = 235.0f;
constexpr float kCornerWebViewAdDrop = 150.0f;

std::string setting(const char* key) { return Settings::getInstance()->getString(key); }
}  // namespace

void startAdNetworks() {
  AdsManager* ads = AdsManager::getInstance();
  const ScreenMetrics& screen = screenMetrics();
  const float x = screen.center.x;
  const float top = screen.size.height;
  if (isJapaneseDevice()) {
    ads->initAdGeneration();
    ads->createBannerAdGeneration(kBanner, setting("ads_adgeneration_banner_spot"), x, kBannerY, kBannerSize.width,
                                  kBannerSize.height, screen.size.width, screen.size.height, screen.glSize.width,
                                  screen.glSize.height, false);
    // In the order of the ids, not of the table. With the centre at x = 320, the corner ad lands
    // at x = 85.
    const std::array<engine::Vec2, 3> positions = {
        {{x, top - kTopWebViewAdDrop}, {x, kMiddleWebViewAdY}, {x - kCornerWebViewAdLeft, top - kCornerWebViewAdDrop}}};
    for (const WebViewAdSlot& slot : kWebViewAds) {
      ads->createWebViewAds(slot.id, adServerUrl(slot.page), slot.size * kWebViewAdScale, positions[slot.id]);
    }
    ads->initImobile(setting("ads_imobile_publisher_id"), setting("ads_imobile_media_id"));
    ads->createInterstitialImobile(setting(AdsManager::kImobileGameOverSpotKey), false);
    ads->createInterstitialImobile(setting(AdsManager::kImobileResumeSpotKey), false);
    ads->initVideoAdfurikun();
    ads->createVideoAdfurikun(setting("ads_adfurikun_app_id"));
    ads->setVideoAdfurikunNativeReloadTime(adServerUrl(setting("ads_native_reload_path")));
    ads->initOtherAID(setting("ads_aid_package"));
    ads->setInterstitialRatio(adServerUrl(setting("ads_interstitial_rate_path")));
  } else {
    ads->initAdmob(setting("ads_admob_app_id"));
    ads->createBannerAdmob(kBanner, setting("ads_admob_banner_unit"), x, kBannerY, kBannerSize.width,
                           kBannerSize.height, screen.size.width, screen.size.height, screen.glSize.width,
                           screen.glSize.height, false);
    ads->createInterstitialAdmob(AdsManager::kAdmobInterstitialSlot, setting("ads_admob_interstitial_unit"), false);
    ads->createVideoAdmob(setting("ads_admob_video_unit"));
  }
}
