#pragma once

#include "engine/base/Vec2.h"
#include "engine/director/KeyCode.h"

// What the input gives the game, one step at a time, in design points: what a recorder writes down.
struct InputEvent {
  enum class Kind { Tap, FingerDown, FingerMove, FingerUp, Wheel, Key, Background, Foreground };
  Kind kind;
  engine::Vec2 point;
  // Wheel: notches, positive towards the top of the content.
  float notches = 0.0f;
  engine::KeyCode key = engine::KeyCode::Back;
};

// Told each step just before the game gets it, so a crash in the game's answer still leaves it written.
class InputRecorder {
 public:
  virtual ~InputRecorder() = default;
  virtual void record(const InputEvent& event) = 0;
};

// A device layer drawn above the game (the desktop's dialogs and ad cards) that takes the finger and the keys
// first while it is up. Points in design points.
class InputOverlay {
 public:
  virtual ~InputOverlay() = default;
  // True when the overlay takes this touch (always while it is modal).
  virtual bool touchBegan(const engine::Vec2& point) = 0;
  virtual void touchEnded(const engine::Vec2& point) = 0;
  virtual bool isModal() const = 0;
  // The back key while modal: the overlay closes what it shows as its cancel would.
  virtual bool backPressed() = 0;
};
