#include "platform/desktop/DeviceOverlay.h"

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "frame/GameFont.h"

using engine::Color3B;
using engine::Color4B;
using engine::LayerColor;
using engine::Size;
using engine::Vec2;

namespace {
constexpr Color4B kDim(0, 0, 0, 150);
constexpr Color4B kLoadingBox(40, 40, 40, 235);
constexpr Color4B kPanel(250, 250, 250, 255);
constexpr Color3B kButton(215, 215, 220);
constexpr Color3B kButtonPressed(160, 160, 170);
constexpr Color4B kDarkText(30, 30, 30, 255);

constexpr Size kLoadingSize(380.0f, 150.0f);
constexpr float kPanelWidth = 540.0f;
constexpr float kPadding = 32.0f;
constexpr float kGap = 24.0f;
constexpr Size kButtonSize(210.0f, 72.0f);
constexpr float kTitleSize = 32.0f;
constexpr float kTextSize = 26.0f;

// Above the dialog: a loading indicator shown while a dialog is up still covers it.
constexpr int kDialogZ = 1;
constexpr int kLoadingZ = 2;

Size screenSize() {
  Size visible = engine::Director::getInstance()->getVisibleSize();
  return visible.width > 0 && visible.height > 0 ? visible : Size(640.0f, 960.0f);
}

engine::RefPtr<engine::Label> text(const std::string& content, float size, float width, const Color4B& colour) {
  auto label =
      engine::Label::createWithTTF(content, kGameFont, size, Size(width, 0.0f), engine::TextHAlignment::CENTER);
  label->setTextColor(colour);
  return label;
}
}  // namespace

engine::RefPtr<DeviceOverlay> DeviceOverlay::create() { return engine::createNode<DeviceOverlay>(); }

engine::RefPtr<engine::Node> DeviceOverlay::dimmedScreen() const {
  Size screen = screenSize();
  return LayerColor::create(kDim, screen.width, screen.height);
}

void DeviceOverlay::showLoadingIndicator(const std::string& message) {
  hideLoadingIndicator();
  engine::RefPtr<engine::Node> layer = dimmedScreen();
  Size screen = layer->getContentSize();
  auto box = LayerColor::create(kLoadingBox, kLoadingSize.width, kLoadingSize.height);
  box->setPosition((screen.width - kLoadingSize.width) / 2, (screen.height - kLoadingSize.height) / 2);
  auto label = text(message.empty() ? "..." : message, kTextSize, kLoadingSize.width - 2 * kPadding,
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

void DeviceOverlay::showDialog(const std::string& title, const std::string& message, const std::string& firstButton,
                               const std::string& secondButton, ButtonHandler onFirst, ButtonHandler onSecond) {
  closeDialog();
  engine::RefPtr<engine::Node> layer = dimmedScreen();
  Size screen = layer->getContentSize();
  float textWidth = kPanelWidth - 2 * kPadding;
  auto titleLabel = text(title, kTitleSize, textWidth, kDarkText);
  auto messageLabel = text(message, kTextSize, textWidth, kDarkText);
  bool hasButtons = !firstButton.empty() || !secondButton.empty();
  float titleHeight = titleLabel->getContentSize().height;
  float messageHeight = messageLabel->getContentSize().height;
  float height = 2 * kPadding + titleHeight + kGap + messageHeight + (hasButtons ? kGap + kButtonSize.height : 0.0f);

  auto panel = LayerColor::create(kPanel, kPanelWidth, height);
  panel->setPosition((screen.width - kPanelWidth) / 2, (screen.height - height) / 2);
  titleLabel->setPosition(kPanelWidth / 2, height - kPadding - titleHeight / 2);
  messageLabel->setPosition(kPanelWidth / 2, height - kPadding - titleHeight - kGap - messageHeight / 2);
  panel->addChild(titleLabel);
  panel->addChild(messageLabel);

  buttons_.clear();
  if (!firstButton.empty() && !secondButton.empty()) {
    addButton(*panel, firstButton, std::move(onFirst), kPanelWidth / 4 + kGap / 4, kPadding);
    addButton(*panel, secondButton, std::move(onSecond), kPanelWidth * 3 / 4 - kGap / 4, kPadding);
  } else if (!firstButton.empty()) {
    addButton(*panel, firstButton, std::move(onFirst), kPanelWidth / 2, kPadding);
  } else if (!secondButton.empty()) {
    addButton(*panel, secondButton, std::move(onSecond), kPanelWidth / 2, kPadding);
  }
  layer->addChild(panel);
  dialog_ = layer.get();
  addChild(layer, kDialogZ);
}

void DeviceOverlay::addButton(engine::Node& panel, const std::string& label, ButtonHandler handler, float centreX,
                              float y) {
  auto box = LayerColor::create(Color4B(kButton, 255), kButtonSize.width, kButtonSize.height);
  box->setPosition(centreX - kButtonSize.width / 2, y);
  box->setName(label);
  auto caption = text(label, kTextSize, kButtonSize.width, kDarkText);
  caption->setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
  box->addChild(caption);
  buttons_.push_back({box.get(), std::move(handler)});
  panel.addChild(box);
}

void DeviceOverlay::closeDialog() {
  if (!dialog_) return;
  dialog_->removeFromParent();
  dialog_ = nullptr;
  buttons_.clear();
  pressed_ = kNone;
}

int DeviceOverlay::buttonAt(const Vec2& point) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const LayerColor* box = buttons_[i].box;
    Vec2 local = box->convertToNodeSpace(point);
    if (engine::Rect(Vec2(), box->getContentSize()).containsPoint(local)) return static_cast<int>(i);
  }
  return buttons_.empty() ? kAnywhere : kNone;
}

void DeviceOverlay::press(int button, bool pressed) {
  if (button >= 0) buttons_[button].box->setColor(pressed ? kButtonPressed : kButton);
}

bool DeviceOverlay::touchBegan(const Vec2& point) {
  if (!isModal()) return false;
  // The loading indicator swallows touches and has nothing to press.
  pressed_ = isLoadingIndicatorShown() || !isDialogShown() ? kNone : buttonAt(point);
  press(pressed_, true);
  return true;
}

void DeviceOverlay::touchEnded(const Vec2& point) {
  int began = pressed_;
  pressed_ = kNone;
  if (began == kNone || !isDialogShown()) return;
  press(began, false);
  if (began == kAnywhere) {
    closeDialog();
    return;
  }
  if (buttonAt(point) != began) return;
  // Taken before closing: closing drops the buttons, and the handler may open another dialog.
  ButtonHandler handler = buttons_[began].handler;
  closeDialog();
  if (handler) handler();
}

bool DeviceOverlay::backPressed() {
  if (isDialogShown()) {
    closeDialog();
    return true;
  }
  return isLoadingIndicatorShown();
}
