#pragma once

#include <string>

namespace engine {
class WebView;
}

// The navigation callbacks of the three kinds of web-view ad. Pages of the maker's ad server (and, for
// web-view ads, of the i-mobile network) load inside the view; any other link goes to the device's
// browser after AdsManager::mayPause(), so the trip to the background counts as the ads'.

// Web-view ads. While the manager is paused every navigation is refused and the page reloads 30 s later.
bool webViewAdsShouldStartLoadWithRequest(engine::WebView* view, const std::string& url);
// Zooms the page to the view's width, stops it scrolling, and shows the view if its ad is wanted.
void webViewAdsDidFinishLoad(engine::WebView* view, const std::string& url);
// A failed page of the maker's server: the view hides and reloads every 30 s until it loads.
void webViewAdsDidFailLoad(engine::WebView* view, const std::string& url);

// Click ads: "_OK" (with a reward pending) and "_NG" report the outcome; "click-reward" loads inside.
bool clickAdsShouldStartLoadWithRequest(engine::WebView* view, const std::string& url);

// The icon strip. While the manager is paused navigation is refused, with no reload.
bool webViewIconShouldStartLoadWithRequest(engine::WebView* view, const std::string& url);
void webViewIconDidFinishLoad(engine::WebView* view, const std::string& url);
void webViewIconDidFailLoad(engine::WebView* view, const std::string& url);

// The more-apps page: the maker's own pages load inside, a store page or any other link goes to the browser,
// so no tap sends the view to a host outside the maker's.
bool moreAppsShouldStartLoadWithRequest(engine::WebView* view, const std::string& url);
