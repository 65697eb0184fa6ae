/*
 * Shows captioned banner strips and, above them, one full-screen card at a time. Both kinds of
 * card open through openCard and end in closeCard, which runs the owner's close handler. A video
 * is a card with a countdown that advance drives; reaching the end runs the reward handler once,
 * and closing earlier drops it. The card, countdown, buttons and handlers belong to the open card
 * and are cleared together.
 */
#include "platform/desktop/AdCards.h"

#include <cmath>

#include "engine/base/FrameTiming.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "platform/desktop/OverlayText.h"

using engine::Color4B;
using engine::Size;

namespace {
constexpr Color4B kBanner(250, 210, 60, 235);
constexpr Color4B kCard(20, 28, 48, 250);
constexpr Color4B kCardText(240, 240, 240, 255);
constexpr Color4B kBannerText(40, 30, 0, 255);
constexpr float kBannerTextSize = 18.0f;
constexpr float kTitleSize = 40.0f;
constexpr float kTextSize = 28.0f;
constexpr float kMargin = 80.0f;
constexpr float kTextWidth = 560.0f;

// The card covers the banners.
constexpr int kBannerZ = 0;
constexpr int kCardZ = 1;

engine::RefPtr<engine::Label> text(const std::string& content, float size) {
  return overlayText(content, size, kTextWidth, kCardText);
}

// Rounded up, so the text still says 1 s while a fraction of a second is left.
std::string rewardIn(double seconds) {
  return "reward in " + std::to_string(static_cast<int>(std::ceil(seconds))) + " s";
}
}  // namespace

engine::RefPtr<AdCards> AdCards::create() { return engine::createNode<AdCards>(); }

void AdCards::placeBanner(const std::string& key, const std::string& caption, const engine::Rect& box) {
  // A reference into the map, so assigning strip below records the new layer under its key. A
  // later call with the same key only resizes and moves the strip, keeping its first caption.
  engine::LayerColor*& strip = banners_[key];
  if (!strip) {
    auto layer = engine::LayerColor::create(kBanner, box.size.width, box.size.height);
    layer->setName(key);
    layer->setVisible(false);
    auto label = overlayText(caption, kBannerTextSize, box.size.width, kBannerText);
    label->setName(key + "Caption");
    layer->addChild(label);
    strip = layer.get();
    addChild(layer, kBannerZ);
  }
  strip->setContentSize(box.size);
  strip->setPosition(box.origin);
  // The caption is centred again on each call, because the box may have changed size.
  for (const auto& child : strip->getChildren()) child->setPosition(box.size.width / 2, box.size.height / 2);
}

void AdCards::setBannerShown(const std::string& key, bool shown) {
  auto found = banners_.find(key);
  if (found != banners_.end()) found->second->setVisible(shown);
}

engine::Node& AdCards::openCard(const std::string& title, const std::string& network, Handler onClosed) {
  // The former card's close handler runs here, before anything of the new card is set.
  closeCard();
  Size screen = engine::Director::getInstance()->getVisibleSize();
  auto card = engine::LayerColor::create(kCard, screen.width, screen.height);
  card->setName("adCard");
  auto titleLabel = text(title, kTitleSize);
  titleLabel->setPosition(screen.width / 2, screen.height * 0.65f);
  card->addChild(titleLabel);
  auto networkLabel = text(network, kTextSize);
  networkLabel->setPosition(screen.width / 2, screen.height * 0.55f);
  card->addChild(networkLabel);
  card_ = card.get();
  onClosed_ = std::move(onClosed);
  addChild(card, kCardZ);
  return *card_;
}

void AdCards::showInterstitial(const std::string& network, Handler onClosed) {
  engine::Node& card = openCard("Interstitial ad", network, std::move(onClosed));
  buttons_.add(
      card, kInterstitialClose, "Close", [this] { closeCard(); }, card.getContentSize().width / 2, kMargin);
}

void AdCards::showVideo(const std::string& network, float seconds, Handler onReward, Handler onClosed) {
  engine::Node& card = openCard("Rewarded video", network, std::move(onClosed));
  auto countdown = text(rewardIn(seconds), kTextSize);
  countdown->setName("adVideoCountdown");
  countdown->setPosition(card.getContentSize().width / 2, card.getContentSize().height * 0.4f);
  countdown_ = countdown.get();
  card.addChild(countdown);
  buttons_.add(
      card, kVideoClose, "Skip", [this] { closeCard(); }, card.getContentSize().width / 2, kMargin);
  // Set after openCard, whose closeCard would clear it. A handler held here is also what marks a
  // video as running for advance.
  onReward_ = std::move(onReward);
  videoSeconds_ = seconds;
  watched_ = 0.0;
}

void AdCards::advance(float dt) {
  if (!onReward_) return;
  watched_ += dt;
  if (!engine::hasReached(watched_, videoSeconds_)) {
    countdown_->setString(rewardIn(videoSeconds_ - watched_));
    return;
  }
  countdown_->setString("reward earned");
  buttons_.setCaption(0, "Close");
  // Taken first: the handler may show another card.
  Handler reward = std::move(onReward_);
  // A move does not promise to leave the handler empty, and an empty one is what stops advance
  // from counting on.
  onReward_ = nullptr;
  reward();
}

void AdCards::closeCard() {
  if (!card_) return;
  card_->removeFromParent();
  card_ = nullptr;
  countdown_ = nullptr;
  buttons_.clear();
  onReward_ = nullptr;
  // The card's state is cleared before the handler runs, so the handler can open another card
  // without having it wiped here. With no card open the early return keeps it from running twice.
  Handler closed = std::move(onClosed_);
  onClosed_ = nullptr;
  if (closed) closed();
}

bool AdCards::touchBegan(const engine::Vec2& point) {
  if (!isModal()) return false;
  buttons_.touchBegan(point);
  // While a card is up every touch counts as taken, whether or not it lands on a button.
  return true;
}

void AdCards::touchEnded(const engine::Vec2& point) {
  int button = buttons_.touchEnded(point);
  if (button != OverlayButtons::kNone) buttons_.handler(button)();
}

bool AdCards::backPressed() {
  if (!isModal()) return false;
  // Each card adds one button, at index 0, so back does what Close or Skip does; during a video
  // that gives up the reward.
  buttons_.handler(0)();
  return true;
}
