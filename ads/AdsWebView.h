#pragma once

#include <string>

#include "ads/AdsPageView.h"

// A small page of the maker's ad server at a fixed spot of the screens. The view's tag is the ad's id,
// by which the load callbacks find the ad again.
class AdsWebView : public AdsPageView {
 public:
  // Builds the view, installs the web-view-ad callbacks and starts loading url.
  AdsWebView(int id, const std::string& url, const engine::Size& size, const engine::Vec2& position);
};
