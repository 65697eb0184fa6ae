// The manager's web views: the web-view ads, the click ads, the icon strip and the more-apps page.
#include "ads/AdsManager.h"
#include "ads/FirstWithId.h"
#include "ads/WebViewAdsCallbacks.h"
#include "engine/ui/WebView.h"
#include "services/ScreenMetrics.h"

namespace {
constexpr float kIconStripHeight = 100.0f;
// Kept free above the more-apps page for its screen's header.
constexpr float kMoreAppHeaderHeight = 50.0f;
}  // namespace

void AdsManager::createWebViewAds(int id, const std::string& url, const engine::Size& size,
                                  const engine::Vec2& position) {
  // A repeated id is accepted, but lookups by id return only the earliest ad that has it; the
  // calls that address all ads still reach both.
  webViewAds.push_back(std::make_unique<AdsWebView>(id, url, size, position));
}

// With permanent true each view moves to node, and a null node leaves it wanted but detached. With
// false the node is ignored.
void AdsManager::showWebViewAds(engine::Node* node, bool permanent) {
  for (const auto& ad : webViewAds) ad->show(node, permanent);
}

void AdsManager::showWebViewAds(engine::Node* node, int id) {
  if (AdsWebView* ad = findWebViewAds(id)) ad->show(node, true);
}

void AdsManager::hideWebViewAds(bool permanent) {
  for (const auto& ad : webViewAds) ad->hide(permanent);
}

void AdsManager::hideWebViewAds(int id) {
  if (AdsWebView* ad = findWebViewAds(id)) ad->hide(true);
}

// Tells what the screens want, not what is drawn: it stays true while a click ad has the view
// dimmed, and is false for an unknown id.
bool AdsManager::isWebViewAdsVisible(int id) const {
  const AdsWebView* ad = findWebViewAds(id);
  return ad && ad->isVisible();
}

AdsWebView* AdsManager::findWebViewAds(int id) const { return firstWithId(webViewAds, id); }

void AdsManager::createClickAd(int id, const std::string& url, const engine::Size& size, const engine::Vec2& position) {
  clickAds.push_back(std::make_unique<AdsClick>(id, url, size, position));
}

void AdsManager::showClickAd(engine::Node* node, int id) {
  // One click ad at a time: the flag stays set until the page reports its outcome.
  if (clickAdReward) return;
  clickAdReward = true;
  AdsClick* ad = findClickAd(id);
  if (ad && !ad->isVisible()) ad->show(node, true);
  hideBanner(false);
  // iconVisible is true only after showWebViewIcon has found a view, so no null check is needed.
  // It keeps its value here, which lets hideClickAd know to bring the strip back.
  if (iconVisible) iconView->setVisible(false);
  hideWebViewAds(false);
}

// Undoes the temporary hiding of showClickAd. clickAdReward is not cleared here, so hiding alone
// does not let showClickAd open another ad.
void AdsManager::hideClickAd() {
  for (const auto& ad : clickAds) {
    if (ad->isVisible()) ad->hide(true);
  }
  showBanner(false);
  if (iconVisible) iconView->setVisible(true);
  // The temporary form never uses the node, so null will do. Ads hidden permanently have no parent
  // and stay off the screen even though their views are switched on.
  showWebViewAds(nullptr, false);
}

AdsClick* AdsManager::findClickAd(int id) const { return firstWithId(clickAds, id); }

void AdsManager::createWebViewIcon(const std::string& url) {
  iconVisible = false;
  iconView = engine::WebView::create();
  iconView->setName("ads.iconStrip");
  iconView->setVisible(false);
  iconView->setFocusEnabled(false);
  iconView->setContentSize({screenMetrics().size.width, kIconStripHeight});
  // The strip's own page loads before the navigation rule is installed.
  iconView->loadURL(url);
  iconView->setOnShouldStartLoading(webViewIconShouldStartLoadWithRequest);
  iconView->setOnDidFinishLoading(webViewIconDidFinishLoad);
  iconView->setOnDidFailLoading(webViewIconDidFailLoad);
}

void AdsManager::showWebViewIcon(engine::Node* node, Gravity gravity) {
  if (!iconView) return;
  // Detached first, so a strip still on an earlier screen can move to this one.
  iconView->removeFromParent(false);
  iconVisible = true;
  // The anchor is the strip edge that gets pinned: on a screen 800 high, Bottom covers 0 to 100
  // and any other value 700 to 800.
  if (gravity == Gravity::Bottom) {
    iconView->setAnchorPoint({0.5f, 0.0f});
    iconView->setPosition(screenMetrics().center.x, 0.0f);
  } else {
    iconView->setAnchorPoint({0.5f, 1.0f});
    iconView->setPosition(screenMetrics().center.x, screenMetrics().size.height);
  }
  if (node) node->addChild(iconView, AdsPageView::kAdZOrder);
  iconView->setVisible(true);
}

void AdsManager::hideWebViewIcon() {
  // Cleared even without a view, so a later hideClickAd does not bring the strip back.
  iconVisible = false;
  if (!iconView) return;
  iconView->setVisible(false);
  iconView->removeFromParent(false);
}

void AdsManager::createMoreApp(const std::string& url) {
  moreAppView = engine::WebView::create();
  moreAppView->setName("moreApps.page");
  moreAppView->setVisible(false);
  // On a screen 480 high the page is 430 high and stands on the bottom edge, leaving the top 50
  // free.
  moreAppView->setContentSize({screenMetrics().size.width, screenMetrics().size.height - kMoreAppHeaderHeight});
  moreAppView->setAnchorPoint({0.5f, 0.0f});
  moreAppView->setPosition(screenMetrics().center.x, 0.0f);
  // Unlike the icon strip, the rule is in place before the first load, so url itself should be one
  // the rule keeps inside the view.
  moreAppView->setOnShouldStartLoading(moreAppsShouldStartLoadWithRequest);
  moreAppView->loadURL(url);
}

void AdsManager::showMoreApp(engine::Node* node) {
  if (!moreAppView) return;
  moreAppView->removeFromParent(false);
  if (node) node->addChild(moreAppView, AdsPageView::kAdZOrder);
  moreAppView->setVisible(true);
}

void AdsManager::hideMoreApp() {
  // Nothing happens before createMoreApp or on a second call. The manager keeps its reference, so
  // the page can be shown again without another loadURL.
  if (!moreAppView || !moreAppView->isVisible()) return;
  moreAppView->setVisible(false);
  moreAppView->removeFromParent(false);
}
