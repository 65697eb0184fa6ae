/*
 * Decides which addresses load inside the ad web views and which go to the browser, and reacts to
 * finished and failed loads. The ShouldStart functions return true to load in the view and false
 * to stop the load. A web-view ad stopped by a pause or a failed load is tried again later, and a
 * loaded one appears only if the manager still wants it. Click-ad pages report their outcome
 * through marked addresses, which are passed on to the manager instead of being loaded.
 */
#include "ads/WebViewAdsCallbacks.h"

#include "ads/AdHosts.h"
#include "ads/AdsManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/Application.h"
#include "engine/ui/WebView.h"
#include "services/Formatted.h"

namespace {
constexpr float kReloadDelay = 30.0f;
constexpr char kZoomScript[] =
    "javascript:(function() { document.body.style.zoom = (%f / (%f * (window.devicePixelRatio / 2))); })()";
constexpr char kNoScrollScript[] =
    "javascript:(function() { $('body').bind('touchmove', function(e) { e.preventDefault() }) })()";
constexpr char kClickOk[] = "_OK";
constexpr char kClickNg[] = "_NG";
constexpr char kClickReward[] = "click-reward";

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The wait is an action of the view itself, and each call adds its own, so two calls lead to two
// reloads.
void reloadLater(engine::WebView* view) {
  view->runAction(engine::Sequence::create(engine::DelayTime::create(kReloadDelay),
                                           engine::CallFunc::create([view] { view->reload(); })));
}

// A link that leaves the ads: to the browser, the coming trip to the background counted as the ads'.
bool openOutside(const std::string& url) {
  // Must come before openURL: mayPause does nothing once the app is paused.
  AdsManager::getInstance()->mayPause();
  engine::Application::openURL(url);
  return false;
}

// The page's width in device pixels, so the page can zoom its layout to the view.
std::string zoomScript(const engine::WebView& view) {
  const engine::Director* director = engine::Director::getInstance();
  const float designWidth = director->getWinSize().width;
  const float frameWidth = director->getOpenGLView() ? director->getOpenGLView()->getFrameSize().width : 0.0f;
  const float contentWidth = view.getContentSize().width;
  // A view 160 wide in a 320 design on a 640 pixel frame gives 160 / 320 * 640 = 320; with a
  // devicePixelRatio of 2 the script then zooms by 320 / 160 = 2. Without a design width or a GL
  // view the result is 0.
  const float pixelWidth = designWidth > 0.0f ? contentWidth / designWidth * frameWidth : 0.0f;
  return formatted(kZoomScript, pixelWidth, contentWidth);
}
}  // namespace

bool webViewAdsShouldStartLoadWithRequest(engine::WebView* view, const std::string& url) {
  // Checked before the host, so even the ad server's own pages wait while the app is paused.
  if (AdsManager::getInstance()->isPaused()) {
    reloadLater(view);
    return false;
  }
  if (isAdServerUrl(url) || isImobileUrl(url)) return true;
  return openOutside(url);
}

void webViewAdsDidFinishLoad(engine::WebView* view, const std::string&) {
  view->evaluateJS(zoomScript(*view));
  view->evaluateJS(kNoScrollScript);
  // The ad may have been hidden while its page was loading, so the tag is used to ask whether it
  // is still wanted. This also brings back a view that a failed load made invisible.
  if (AdsManager::getInstance()->isWebViewAdsVisible(view->getTag())) view->setVisible(true);
}

void webViewAdsDidFailLoad(engine::WebView* view, const std::string& url) {
  // A failure at any other address leaves the view as it is and starts no retry.
  if (!isAdServerUrl(url)) return;
  view->setVisible(false);
  reloadLater(view);
}

bool clickAdsShouldStartLoadWithRequest(engine::WebView*, const std::string& url) {
  AdsManager* manager = AdsManager::getInstance();
  // The outcome markers are tested before click-reward, so an address holding both counts as an
  // outcome. _OK is passed on only while clickAdReward is set.
  if (contains(url, kClickOk)) {
    if (manager->getClickAdReward()) AdsManager::onAdsClickOK();
    return false;
  }
  if (contains(url, kClickNg)) {
    AdsManager::onAdsClickNG();
    return false;
  }
  if (contains(url, kClickReward)) return true;
  return openOutside(url);
}

bool webViewIconShouldStartLoadWithRequest(engine::WebView*, const std::string& url) {
  // While paused the strip just refuses the load; unlike the web-view ads it plans no reload.
  if (AdsManager::getInstance()->isPaused()) return false;
  if (isAdServerUrl(url)) return true;
  return openOutside(url);
}

void webViewIconDidFinishLoad(engine::WebView*, const std::string&) {}

void webViewIconDidFailLoad(engine::WebView*, const std::string&) {}

bool moreAppsShouldStartLoadWithRequest(engine::WebView*, const std::string& url) {
  if (isAdServerUrl(url)) return true;
  return openOutside(url);
}
