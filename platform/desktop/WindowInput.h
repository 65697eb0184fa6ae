#pragma once

#include <SDL.h>

#include "engine/base/Vec2.h"
#include "engine/director/KeyCode.h"

namespace engine {
class ApplicationDelegate;
}
class DeviceOverlay;
class ScriptRecorder;
struct ScriptCommand;

// Turns the window's events into what a phone sends the game: the left mouse button is one finger (a
// touch screen's taps arrive as the same mouse events); Escape, Backspace and the Android back key are
// the back key; the arrows are arrows. Losing focus or being minimised sends the app to the background;
// having focus and not being minimised again brings it back to the foreground; each change is told once.
// A device overlay that is up takes the finger and the keys first; a touch goes on to wherever it began. The
// wheel scrolls the list under the pointer.
// Window and script input both come in through here, so a recorder given to it writes down everything the
// game receives, whichever way it came, just before the game gets it.
class WindowInput {
 public:
  // `overlay` may be null: then every touch goes to the game. `recorder` may be null: then nothing is recorded.
  WindowInput(engine::ApplicationDelegate& delegate, DeviceOverlay* overlay, ScriptRecorder* recorder = nullptr)
      : delegate_(delegate), overlay_(overlay), recorder_(recorder) {}

  // False once the window was asked to close.
  bool handle(const SDL_Event& event);
  bool isInBackground() const { return inBackground_; }

  // The finger at frame pixels, as the window's mouse moves it and a script does: a press and release at
  // once (ignored while the finger is down), or its steps. A move or a release without a press goes nowhere.
  void tap(const engine::Vec2& pixel);
  void press(const engine::Vec2& pixel);
  void move(const engine::Vec2& pixel);
  void release(const engine::Vec2& pixel);
  // The wheel turned over a frame pixel scrolls the list there (not while a finger or an overlay has the input).
  void wheel(float notches, const engine::Vec2& pixel);
  void sendKey(engine::KeyCode key);
  // A trip to the background or back, told once per change.
  void setInBackground(bool away);

 private:
  enum class Finger { Up, OnGame, OnOverlay };

  // The finger reaching the game or the overlay, unrecorded.
  void touchDown(const engine::Vec2& pixel);
  void touchUp(const engine::Vec2& pixel);
  // A finger still down when the window loses focus would otherwise never be lifted.
  void cancelTouch();
  void keyReleased(SDL_Keycode key);
  // Written down just before the game gets it, so a crash in the game's answer still leaves it recorded.
  void record(const ScriptCommand& command);
  // Away while unfocused or minimised.
  void followWindowState() { setInBackground(!focused_ || minimised_); }

  engine::ApplicationDelegate& delegate_;
  DeviceOverlay* overlay_;
  ScriptRecorder* recorder_;
  Finger finger_ = Finger::Up;
  engine::Vec2 lastPixel_;
  bool focused_ = true;
  bool minimised_ = false;
  bool inBackground_ = false;
};
