/*
 * Draws the device side's own windows as child nodes stacked by z order and sends each touch to
 * the topmost modal one. A show method builds its window, adds it as a child and keeps a plain
 * pointer to it; that pointer also tells whether the window is shown, so whatever removes the node
 * must null the pointer too. touch_ carries the window a touch began on from touchBegan() to
 * touchEnded(). The two strips stand apart from this: they take no touches and go only when
 * replaced or when advance() has used up their time.
 */
#include "platform/desktop/DeviceOverlay.h"

#include <utility>

#include "engine/director/DesignSize.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "platform/desktop/OverlayText.h"

using engine::Color3B;
using engine::Color4B;
using engine::LayerColor;
using engine::Size;
using engine::Vec2;

namespace {
constexpr Color4B kDim(0, 0, 0, 150);
constexpr Color4B kLoadingBox(40, 40, 40, 235);
constexpr Color4B kPanel(250, 250, 250, 255);
constexpr Color4B kDarkText(30, 30, 30, 255);
constexpr Color4B kNoticeStrip(150, 30, 20, 235);
// What a phone would have done: a calm blue, a third of the way down, clear of the header and the ads.
constexpr Color4B kPhoneCardStrip(30, 60, 120, 235);
constexpr float kPhoneCardFromTop = 0.3f;

constexpr Size kLoadingSize(380.0f, 150.0f);
constexpr float kPanelWidth = 540.0f;
constexpr float kPadding = 32.0f;
constexpr float kGap = 24.0f;
constexpr float kTitleSize = 32.0f;
constexpr float kTextSize = 26.0f;

// The app's own dialog covers the ads, and a loading indicator shown while a dialog is up covers both.
constexpr int kAdCardsZ = 0;
constexpr int kDialogZ = 1;
constexpr int kLoadingZ = 2;
// Shared by the notice and the phone card, which therefore stay readable over a dimmed screen.
constexpr int kNoticeZ = 3;

// Falls back to the design size when either side of the visible size is not positive, so the
// windows are not laid out on an empty screen.
Size screenSize() {
  Size visible = engine::Director::getInstance()->getVisibleSize();
  return visible.width > 0 && visible.height > 0 ? visible : engine::kDesignSize;
}
}  // namespace

engine::RefPtr<DeviceOverlay> DeviceOverlay::create() { return engine::createNode<DeviceOverlay>(); }

// The child list owns the cards and adCards_ only points at them. adCards(), isModal() and
// advance() use that pointer unchecked, so init() must have run before them.
bool DeviceOverlay::init() {
  engine::RefPtr<AdCards> cards = AdCards::create();
  adCards_ = cards.get();
  addChild(cards, kAdCardsZ);
  return true;
}

// The layer is as large as the screen, so callers centre their box by its content size instead of
// asking for the screen size again.
engine::RefPtr<engine::Node> DeviceOverlay::dimmedScreen() const {
  Size screen = screenSize();
  return LayerColor::create(kDim, screen.width, screen.height);
}

// Hiding first keeps at most one indicator in the tree; otherwise loading_ would lose track of the
// older one and it could not be removed.
void DeviceOverlay::showLoadingIndicator(const std::string& message) {
  hideLoadingIndicator();
  engine::RefPtr<engine::Node> layer = dimmedScreen();
  Size screen = layer->getContentSize();
  auto box = LayerColor::create(kLoadingBox, kLoadingSize.width, kLoadingSize.height);
  box->setPosition((screen.width - kLoadingSize.width) / 2, (screen.height - kLoadingSize.height) / 2);
  // An empty message shows as "..." so the box is not blank. The text may use 380 - 2 * 32 = 316
  // of the box's width.
  auto label = overlayText(message.empty() ? "..." : message, kTextSize, kLoadingSize.width - 2 * kPadding,
                           Color4B(255, 255, 255, 255));
  label->setPosition(kLoadingSize.width / 2, kLoadingSize.height / 2);
  box->addChild(label);
  layer->addChild(box);
  loading_ = layer.get();
  addChild(layer, kLoadingZ);
}

void DeviceOverlay::hideLoadingIndicator() {
  if (!loading_) return;
  loading_->removeFromParent();
  loading_ = nullptr;
}

// The panel's height follows from its texts, so both labels are made and measured before the panel
// exists. The handlers are moved into buttons_ and stay there until a button is tapped or the
// dialog is closed or replaced.
void DeviceOverlay::showDialog(const std::string& title, const std::string& message, const std::string& firstButton,
                               const std::string& secondButton, ButtonHandler onFirst, ButtonHandler onSecond) {
  closeDialog();
  engine::RefPtr<engine::Node> layer = dimmedScreen();
  Size screen = layer->getContentSize();
  float textWidth = kPanelWidth - 2 * kPadding;
  auto titleLabel = overlayText(title, kTitleSize, textWidth, kDarkText);
  auto messageLabel = overlayText(message, kTextSize, textWidth, kDarkText);
  bool hasButtons = !firstButton.empty() || !secondButton.empty();
  float titleHeight = titleLabel->getContentSize().height;
  float messageHeight = messageLabel->getContentSize().height;
  // With a title 40 high and a message 60 high this gives 64 + 40 + 24 + 60 = 188; a row of
  // buttons adds one more gap and its own height.
  float height =
      2 * kPadding + titleHeight + kGap + messageHeight + (hasButtons ? kGap + OverlayButtons::height() : 0.0f);

  auto panel = LayerColor::create(kPanel, kPanelWidth, height);
  panel->setPosition((screen.width - kPanelWidth) / 2, (screen.height - height) / 2);
  // Heights count up from the panel's lower edge and labels are placed by their centre. In a 188
  // high panel without buttons, a 40 high title sits at 188 - 32 - 20 = 136 and a 60 high message
  // at 62, which leaves exactly the padding of 32 below it.
  titleLabel->setPosition(kPanelWidth / 2, height - kPadding - titleHeight / 2);
  messageLabel->setPosition(kPanelWidth / 2, height - kPadding - titleHeight - kGap - messageHeight / 2);
  panel->addChild(titleLabel);
  panel->addChild(messageLabel);

  // closeDialog() returns early when no dialog is open, so the list is emptied here whatever came
  // before.
  buttons_.clear();
  float bottom = kPadding;
  if (!firstButton.empty() && !secondButton.empty()) {
    // The two buttons sit at x = 141 and x = 399, each 129 from the panel's middle at 270.
    buttons_.add(*panel, firstButton, firstButton, std::move(onFirst), kPanelWidth / 4 + kGap / 4, bottom);
    buttons_.add(*panel, secondButton, secondButton, std::move(onSecond), kPanelWidth * 3 / 4 - kGap / 4, bottom);
  } else if (!firstButton.empty()) {
    buttons_.add(*panel, firstButton, firstButton, std::move(onFirst), kPanelWidth / 2, bottom);
  } else if (!secondButton.empty()) {
    buttons_.add(*panel, secondButton, secondButton, std::move(onSecond), kPanelWidth / 2, bottom);
  }
  layer->addChild(panel);
  dialog_ = layer.get();
  addChild(layer, kDialogZ);
}

// Runs no handler. Dropping the buttons goes with removing their panel, and resetting touch_ keeps
// the end of a touch that is still down from reaching a dialog opened in the meantime.
void DeviceOverlay::closeDialog() {
  if (!dialog_) return;
  dialog_->removeFromParent();
  dialog_ = nullptr;
  buttons_.clear();
  if (touch_ == Touch::Dialog) touch_ = Touch::None;
}

// `top` is the height of the strip's upper edge. The strip grows downwards with its wrapped text,
// hence the position at top - height. The returned pointer does not own the node; the child list
// does.
engine::Node* DeviceOverlay::addStrip(const std::string& name, const std::string& message, const Color4B& colour,
                                      float top) {
  Size screen = screenSize();
  auto label = overlayText(message, kTextSize, screen.width - 2 * kPadding, Color4B(255, 255, 255, 255));
  float height = label->getContentSize().height + 2 * kPadding;
  auto strip = LayerColor::create(colour, screen.width, height);
  strip->setName(name);
  strip->setPosition(0.0f, top - height);
  label->setPosition(screen.width / 2, height / 2);
  strip->addChild(label);
  return addChild(strip, kNoticeZ);
}

void DeviceOverlay::showNotice(const std::string& message, float seconds) {
  if (notice_) notice_->removeFromParent();
  notice_ = addStrip("save_notice", message, kNoticeStrip, screenSize().height);
  noticeLeft_ = seconds;
}

void DeviceOverlay::showPhoneCard(const std::string& message) {
  if (phoneCard_) phoneCard_->removeFromParent();
  // On a screen 1000 high the strip's upper edge lies at 1000 * (1 - 0.3) = 700.
  phoneCard_ = addStrip("phone_card", "On a phone: " + message, kPhoneCardStrip,
                        screenSize().height * (1.0f - kPhoneCardFromTop));
  phoneCardLeft_ = kPhoneCardSeconds;
}

void DeviceOverlay::advance(float dt) {
  adCards_->advance(dt);
  // Pointers to the members let one loop body serve both strips and write the null back. Time is
  // taken off only while a strip shows, as the null test comes first. A card with 3 seconds left,
  // advanced by 0.5 each time, goes on the sixth call, when exactly 0 is left.
  for (auto [strip, left] : {std::pair{&notice_, &noticeLeft_}, std::pair{&phoneCard_, &phoneCardLeft_}}) {
    if (!*strip || (*left -= dt) > 0.0f) continue;
    (*strip)->removeFromParent();
    *strip = nullptr;
  }
}

// False leaves the touch to the game; once the overlay is modal the answer is true even if the
// touch hit nothing.
bool DeviceOverlay::touchBegan(const Vec2& point) {
  if (!isModal()) return false;
  // The topmost modal window takes the touch; the loading indicator swallows it and has nothing to press.
  if (isLoadingIndicatorShown()) {
    touch_ = Touch::None;
  } else if (isDialogShown()) {
    touch_ = Touch::Dialog;
    buttons_.touchBegan(point);
  } else {
    touch_ = adCards_->touchBegan(point) ? Touch::Card : Touch::None;
  }
  return true;
}

// touch_ is cleared before anything else runs, so a handler that opens a new window starts with no
// touch under way, and a second end without a new beginning does nothing.
void DeviceOverlay::touchEnded(const Vec2& point) {
  Touch began = touch_;
  touch_ = Touch::None;
  if (began == Touch::Card) {
    adCards_->touchEnded(point);
    return;
  }
  // A touch that began on the loading indicator, or beside an ad card's controls, ends here
  // without effect.
  if (began != Touch::Dialog) return;
  // Without buttons, a tap anywhere dismisses the dialog.
  if (buttons_.empty()) {
    closeDialog();
    return;
  }
  int button = buttons_.touchEnded(point);
  if (button == OverlayButtons::kNone) return;
  // Taken before closing: closing drops the buttons, and the handler may open another dialog.
  ButtonHandler handler = buttons_.handler(button);
  closeDialog();
  // A button given no handler only closes the dialog.
  if (handler) handler();
}

// The loading indicator takes the key but stays, since only hideLoadingIndicator() ends it. The ad
// cards are asked only when neither the dialog nor the indicator shows.
bool DeviceOverlay::backPressed() {
  if (isDialogShown()) {
    closeDialog();
    return true;
  }
  return isLoadingIndicatorShown() || adCards_->backPressed();
}
