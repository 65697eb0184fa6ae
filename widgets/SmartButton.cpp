/*
 * Adds a long press to the engine button through its press state changes. Pressing starts a
 * countdown schedule; when it runs out, longPressTimer calls the once-listener and swaps itself
 * for the repeating schedule. Leaving the pressed state goes through endPress, which cancels both.
 */
#include "widgets/SmartButton.h"

#include "engine/scene/Node.h"

engine::RefPtr<SmartButton> SmartButton::create() { return engine::createNode<SmartButton>(); }

engine::RefPtr<SmartButton> SmartButton::create(const std::string& normal, const std::string& pressed,
                                                const std::string& disabled, engine::TextureKind kind) {
  engine::RefPtr<SmartButton> button = engine::createNode<SmartButton>();
  button->loadTextures(normal, pressed, disabled, kind);
  return button;
}

void SmartButton::onPressStateChangedToPressed() {
  Button::onPressStateChangedToPressed();
  scaleChildren(getZoomScale() + 1.0f);
  // Each press counts down from the full trigger time, so a short press leaves nothing over for
  // the next.
  remaining = triggerTime;
  schedule([this](float dt) { longPressTimer(dt); }, 0.0f, kTimerKey);
}

void SmartButton::onPressStateChangedToNormal() {
  Button::onPressStateChangedToNormal();
  endPress();
}

void SmartButton::onPressStateChangedToDisabled() {
  Button::onPressStateChangedToDisabled();
  endPress();
}

void SmartButton::longPressTimer(float dt) {
  if (remaining > 0.0f) remaining -= dt;
  if (remaining > 0.0f) return;
  // The listener may remove the button: it stays alive until this schedule returns.
  engine::RefPtr<SmartButton> self(this);
  if (onceListener) onceListener(this);
  unschedule(kTimerKey);
  schedule([this](float frame) { longPress(frame); }, 0.0f, kRepeatKey);
}

void SmartButton::longPress(float) {
  if (repeatListener) repeatListener(this);
}

void SmartButton::scaleChildren(float scale) {
  for (const engine::RefPtr<engine::Node>& child : getChildren()) {
    // A running action could otherwise overwrite the scale set here.
    child->stopAllActions();
    child->setScale(scale);
  }
}

void SmartButton::endPress() {
  scaleChildren(1.0f);
  // Either schedule may be the active one, depending on how long the press lasted.
  unschedule(kTimerKey);
  unschedule(kRepeatKey);
}
