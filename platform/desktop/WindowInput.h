#pragma once

#include <SDL.h>

#include "engine/base/Vec2.h"
#include "engine/director/KeyCode.h"

namespace engine {
class ApplicationDelegate;
}
class DeviceOverlay;

// Turns the window's events into what a phone sends the game: the left mouse button is one finger (a
// touch screen's taps arrive as the same mouse events); Escape, Backspace and the Android back key are
// the back key; the arrows are arrows. Losing focus or being minimised sends the app to the background;
// having focus and not being minimised again brings it back to the foreground; each change is told once.
// A device overlay that is up takes the finger and the keys first; a touch goes on to wherever it began. The
// wheel scrolls the list under the pointer.
class WindowInput {
 public:
  // `overlay` may be null: then every touch goes to the game.
  WindowInput(engine::ApplicationDelegate& delegate, DeviceOverlay* overlay) : delegate_(delegate), overlay_(overlay) {}

  // False once the window was asked to close.
  bool handle(const SDL_Event& event);
  bool isInBackground() const { return inBackground_; }

  // What a script does with the same paths: a press and release at a frame pixel, a key, and a trip to the
  // background or back (told once per change, as the window's own).
  void tap(const engine::Vec2& pixel);
  void sendKey(engine::KeyCode key);
  void setInBackground(bool away);

 private:
  enum class Finger { Up, OnGame, OnOverlay };

  void press(const engine::Vec2& pixel);
  void drag(const engine::Vec2& pixel);
  void release(const engine::Vec2& pixel);
  // A finger still down when the window loses focus would otherwise never be lifted.
  void cancelTouch();
  // The mouse wheel scrolls the list under the pointer (not while a finger or an overlay has the input).
  void wheel(float notches);
  void keyReleased(SDL_Keycode key);
  // Away while unfocused or minimised.
  void followWindowState() { setInBackground(!focused_ || minimised_); }

  engine::ApplicationDelegate& delegate_;
  DeviceOverlay* overlay_;
  Finger finger_ = Finger::Up;
  engine::Vec2 lastPixel_;
  bool focused_ = true;
  bool minimised_ = false;
  bool inBackground_ = false;
};
