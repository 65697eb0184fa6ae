#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/net/HttpRequestScope.h"
#include "engine/scene/Node.h"

namespace engine {
class HttpClient;
class HttpResponse;
class Image;
class Widget;
}  // namespace engine

// The cross-promotion pop-up of one launch: the promoted app's picture is downloaded first, then a dialog
// pops up over the running scene with a background, that picture (a tap opens the app's store page) and
// a close button. While it is up the banners and the web-view ads are out of the way.
class AdsCrossPromotion {
 public:
  static constexpr int kPopUpZOrder = 10000;
  static constexpr float kPopSeconds = 0.3f;
  // Where the close button sits, from the background's top-right corner.
  static constexpr float kCloseFromRight = 265.0f;
  static constexpr float kCloseFromTop = 200.0f;
  // Height of the app's picture's bottom edge over the background's.
  static constexpr float kPictureBottom = 30.0f;

  // Starts the picture download.
  AdsCrossPromotion(const std::string& imageUrl, const std::string& linkUrl);
  // Takes the pop-up off the screen at once. It leaves the ads alone: the manager may be going too, so
  // whoever drops a pop-up that is up calls dismissed() first.
  ~AdsCrossPromotion();
  AdsCrossPromotion(const AdsCrossPromotion&) = delete;
  AdsCrossPromotion& operator=(const AdsCrossPromotion&) = delete;

  void onAdsImageHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse& response);
  // Builds the pop-up around the picture and shows it; without a texture of the picture the pop-up has the
  // background and the close button only. A background that cannot be shown gives no pop-up and one log line.
  void createAds(const engine::Image& image);
  void show();
  void hide();
  // Run as the pop-up starts to come up and when it has gone; dismissed() brings back what presented()
  // put away, and does nothing when the ads are not away.
  void presented();
  void dismissed();

  void adsBtnCallback(engine::Widget* sender);
  void closeBtnCallback(engine::Widget* sender);
  void blockBtnCallback(engine::Widget* sender);

  bool isShowing() const { return showing; }
  // The pop-up's root, for the tests; null until the picture has arrived.
  engine::Node* getContainer() const { return container.get(); }

 private:
  bool showing = false;
  engine::RefPtr<engine::Node> container;
  std::string linkUrl;
  // presented() ran and dismissed() has not yet: the ads are away.
  bool adsAway = false;
  engine::HttpRequestScope requests;
};
