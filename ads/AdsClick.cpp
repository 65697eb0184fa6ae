/*
 * Runs a reward page in a web view, with the navigation callback installed before the first load
 * and the starting address kept for reloading.
 */
#include "ads/AdsClick.h"

#include "ads/WebViewAdsCallbacks.h"

AdsClick::AdsClick(int id, const std::string& url, const engine::Size& size, const engine::Vec2& position)
    : AdsPageView(id, size, position), url(url) {
  getView()->setName("ads.click." + std::to_string(id));
  getView()->setOnShouldStartLoading(clickAdsShouldStartLoadWithRequest);
  getView()->loadURL(url);
}

void AdsClick::hide(bool permanent) {
  AdsPageView::hide(permanent);
  getView()->loadURL(url);
}
