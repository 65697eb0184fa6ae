/*
 * Gives the shared ad view its name and web-view-ad callbacks, then starts its page.
 */
#include "ads/AdsWebView.h"

#include "ads/WebViewAdsCallbacks.h"

AdsWebView::AdsWebView(int id, const std::string& url, const engine::Size& size, const engine::Vec2& position)
    : AdsPageView(id, size, position) {
  engine::WebView* page = getView();
  page->setName("ads.webView." + std::to_string(id));
  // Installed before loadURL, so the callbacks are in place for the first load.
  page->setOnShouldStartLoading(webViewAdsShouldStartLoadWithRequest);
  page->setOnDidFinishLoading(webViewAdsDidFinishLoad);
  page->setOnDidFailLoading(webViewAdsDidFailLoad);
  page->loadURL(url);
}
