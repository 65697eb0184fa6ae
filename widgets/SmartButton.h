#pragma once

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"

// A widget button that also reports a long press: once when the press has lasted the trigger time, then
// on every frame while it lasts. While pressed, its children are held at the press zoom.
class SmartButton : public engine::Button {
 public:
  using LongPressCallback = std::function<void(SmartButton* sender)>;

  static constexpr float kDefaultTriggerTime = 1.0f;

  static engine::RefPtr<SmartButton> create();
  // Empty names mean no such picture, as for the engine button.
  static engine::RefPtr<SmartButton> create(const std::string& normal, const std::string& pressed,
                                            const std::string& disabled, engine::TextureKind kind);

  void setLongPressTriggerTime(float seconds) { triggerTime = seconds; }
  float getLongPressTriggerTime() const { return triggerTime; }
  // Replaces the once-listener.
  void addLongPressEventOnceListener(LongPressCallback callback) { onceListener = std::move(callback); }
  // Replaces the repeating listener.
  void addLongPressEventListener(LongPressCallback callback) { repeatListener = std::move(callback); }

  // The two per-frame schedules of a press: counting down to the long press, then repeating it.
  void longPressTimer(float dt);
  void longPress(float dt);

 protected:
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;

 private:
  static constexpr const char* kTimerKey = "SmartButton.longPressTimer";
  static constexpr const char* kRepeatKey = "SmartButton.longPress";

  // Stops the children's actions and scales them.
  void scaleChildren(float scale);
  void endPress();

  float triggerTime = kDefaultTriggerTime;
  float remaining = 0.0f;
  LongPressCallback onceListener;
  LongPressCallback repeatListener;
};
