/*
 * Draws buttons as coloured boxes in a panel and works out which one a touch belongs to. A button
 * is known by its index, the order in which it was added. touchBegan() keeps the index in pressed_
 * and touchEnded() compares it with the button under the final point. The list holds plain
 * pointers to the boxes, so it must be cleared before further use once the panel's nodes are gone.
 */
#include "platform/desktop/OverlayButtons.h"

#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "platform/desktop/OverlayText.h"

namespace {
constexpr engine::Color3B kButton(215, 215, 220);
constexpr engine::Color3B kButtonPressed(160, 160, 170);
constexpr engine::Color4B kCaption(30, 30, 30, 255);
constexpr engine::Size kButtonSize(210.0f, 72.0f);
constexpr float kCaptionSize = 26.0f;
// The caption is the box's only child.
constexpr int kCaptionTag = 1;
}  // namespace

float OverlayButtons::height() { return kButtonSize.height; }

void OverlayButtons::add(engine::Node& panel, const std::string& name, const std::string& caption, Handler handler,
                         float centreX, float bottom) {
  auto box = engine::LayerColor::create(engine::Color4B(kButton, 255), kButtonSize.width, kButtonSize.height);
  // The position is the box's lower left corner: centreX 320 gives x = 320 - 105 = 215.
  box->setPosition(centreX - kButtonSize.width / 2, bottom);
  box->setName(name);
  auto label = overlayText(caption, kCaptionSize, kButtonSize.width, kCaption);
  label->setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
  box->addChild(label, 0, kCaptionTag);
  buttons_.push_back({box.get(), std::move(handler)});
  panel.addChild(box);
}

// Only forgets the buttons; their boxes stay in the panel.
void OverlayButtons::clear() {
  buttons_.clear();
  pressed_ = kNone;
}

int OverlayButtons::at(const engine::Vec2& point) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const engine::LayerColor* box = buttons_[i].box;
    // In the box's own space it spans (0, 0) to its content size, wherever the panel stands.
    engine::Vec2 local = box->convertToNodeSpace(point);
    if (engine::Rect(engine::Vec2(), box->getContentSize()).containsPoint(local)) return static_cast<int>(i);
  }
  return kNone;
}

void OverlayButtons::touchBegan(const engine::Vec2& point) {
  pressed_ = at(point);
  press(pressed_, true);
}

int OverlayButtons::touchEnded(const engine::Vec2& point) {
  int began = pressed_;
  pressed_ = kNone;
  if (began == kNone) return kNone;
  press(began, false);
  // Sliding off and back before letting go still counts as a press.
  return at(point) == began ? began : kNone;
}

void OverlayButtons::press(int button, bool pressed) {
  // kNone is negative, so a touch beside the buttons colours nothing.
  if (button >= 0) buttons_[static_cast<std::size_t>(button)].box->setColor(pressed ? kButtonPressed : kButton);
}

void OverlayButtons::setCaption(int button, const std::string& caption) {
  auto* label =
      dynamic_cast<engine::Label*>(buttons_[static_cast<std::size_t>(button)].box->getChildByTag(kCaptionTag));
  if (label) label->setString(caption);
}
