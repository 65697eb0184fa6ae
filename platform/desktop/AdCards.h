#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "platform/desktop/OverlayButtons.h"

namespace engine {
class Label;
class LayerColor;
}  // namespace engine

// What the ad networks' SDKs would draw over the game, drawn by the desktop's device side so a person sees and
// uses the ads: banners as labelled strips, and one full-screen card at a time, an interstitial with a close
// button or a rewarded video counting down to its reward. A card is modal: it takes every touch and the back
// key, which works as its button. It lives in the device overlay, which routes the touches here.
class AdCards : public engine::Node {
 public:
  using Handler = std::function<void()>;

  static constexpr const char* kInterstitialClose = "adInterstitialClose";
  static constexpr const char* kVideoClose = "adVideoClose";

  static engine::RefPtr<AdCards> create();

  // A banner strip of that key (its node name too) over `box`, in design points; created hidden. Placing a key
  // again moves it and keeps whether it shows.
  void placeBanner(const std::string& key, const std::string& caption, const engine::Rect& box);
  // Unknown keys are ignored, as a network ignores a banner it never created.
  void setBannerShown(const std::string& key, bool shown);

  // A second card replaces the first, which reports closed first.
  void showInterstitial(const std::string& network, Handler onClosed);
  // `onReward` runs once the countdown of `seconds` ends; closing before that gives no reward.
  void showVideo(const std::string& network, float seconds, Handler onReward, Handler onClosed);
  bool isModal() const { return card_ != nullptr; }
  // Closes the card showing, if any, as its button would.
  void closeCard();

  // The video's countdown; the device side calls it every frame.
  void advance(float dt);

  // Touches in design points, taken only while a card shows; the button fires if the touch ends on it.
  bool touchBegan(const engine::Vec2& point);
  void touchEnded(const engine::Vec2& point);
  // True when a card took the key.
  bool backPressed();

 private:
  // The card's layer and labels; the caller adds the button.
  engine::Node& openCard(const std::string& title, const std::string& network, Handler onClosed);

  std::map<std::string, engine::LayerColor*> banners_;
  engine::Node* card_ = nullptr;
  engine::Label* countdown_ = nullptr;
  OverlayButtons buttons_;
  Handler onClosed_;
  Handler onReward_;
  // The video's countdown and how much of it has shown.
  double videoSeconds_ = 0.0;
  double watched_ = 0.0;
};
