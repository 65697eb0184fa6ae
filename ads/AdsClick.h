#pragma once

#include <string>

#include "ads/AdsPageView.h"

// A page that rewards following an advertiser's link and reports the outcome by navigating to marker
// URLs ("_OK", "_NG"). Every hide loads the page again, so the next opening starts from its beginning.
class AdsClick : public AdsPageView {
 public:
  AdsClick(int id, const std::string& url, const engine::Size& size, const engine::Vec2& position);

  void hide(bool permanent);

 private:
  std::string url;
};
