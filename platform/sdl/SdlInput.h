#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/Vec2.h"
#include "engine/director/KeyCode.h"
#include "platform/sdl/InputHooks.h"

namespace engine {
class ApplicationDelegate;
}

// Turns SDL's events into what a phone sends the game. SDL's finger events are the game's touches, several
// fingers at once; the left mouse button is one more finger, unless mouse clicks come as finger events
// already (the desktop's --touch) or the mouse event is SDL's copy of a touch. Escape, Backspace and the
// Android back key are the back key; the arrows are arrows. SDL's will-enter-background and
// did-enter-foreground, and on a desktop losing focus or being minimised, send the app to the background;
// it comes back once none of them holds any more; each change is told once.
// An overlay that is up takes the fingers and the keys first; a touch goes on to wherever it began. The wheel
// scrolls the list under the pointer.
// Window and script input both come in through here, so a recorder given to it writes down everything the
// game receives, whichever way it came, just before the game gets it: the steps of one finger at a time
// (the first down while no other is), since a script has one finger.
class SdlInput {
 public:
  // `overlay` may be null: then every touch goes to the game. `recorder` may be null: then nothing is recorded.
  SdlInput(engine::ApplicationDelegate& delegate, InputOverlay* overlay = nullptr, InputRecorder* recorder = nullptr)
      : delegate_(delegate), overlay_(overlay), recorder_(recorder) {}

  // Mouse clicks come as SDL finger events too (SDL_HINT_MOUSE_TOUCH_EVENTS): the mouse's buttons are then
  // no finger of their own.
  void setMouseIsTouch(bool touch) { mouseIsTouch_ = touch; }

  // False once the window was asked to close or the app is ending.
  bool handle(const SDL_Event& event);
  bool isInBackground() const { return inBackground_; }

  // The mouse's finger at frame pixels, as the window's mouse moves it and a script does: a press and release
  // at once (ignored while that finger is down), or its steps. A move or a release without a press goes nowhere.
  void tap(const engine::Vec2& pixel);
  void press(const engine::Vec2& pixel) { fingerDown(kMouse, pixel); }
  void move(const engine::Vec2& pixel) { fingerMoved(kMouse, pixel); }
  void release(const engine::Vec2& pixel) { fingerUp(kMouse, pixel); }
  // A tap as a touch screen sends it: an SDL finger down and up at a frame pixel, pushed on SDL's queue and
  // taken from it through handle() at once, so it comes before whatever follows. False, with SDL's reason in
  // `error`, when SDL's events are not running.
  bool fingerTap(const engine::Vec2& pixel, std::string& error);
  // The wheel turned over a frame pixel scrolls the list there (not while a finger or an overlay has the input).
  void wheel(float notches, const engine::Vec2& pixel);
  void sendKey(engine::KeyCode key);
  // A trip to the background or back, told once per change.
  void setInBackground(bool away);

 private:
  // A finger as SDL tells them apart: its touch device and its number there.
  using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;
  // The mouse's finger, on no touch device SDL knows.
  static constexpr FingerKey kMouse{SDL_MOUSE_TOUCHID, 0};
  struct Finger {
    // The engine's id for it: the lowest free while it is down.
    int id;
    bool onOverlay;
    engine::Vec2 lastPixel;
  };

  void fingerDown(const FingerKey& key, const engine::Vec2& pixel);
  void fingerMoved(const FingerKey& key, const engine::Vec2& pixel);
  void fingerUp(const FingerKey& key, const engine::Vec2& pixel);
  // The finger reaching the game or the overlay, unrecorded; touchUp only for a finger that is down.
  void touchDown(const FingerKey& key, const engine::Vec2& pixel);
  void touchUp(const FingerKey& key, const engine::Vec2& pixel);
  // SDL's finger events are in fractions of the window.
  static engine::Vec2 framePixel(float x, float y);
  int freeTouchId() const;
  // Fingers still down when the app goes away would otherwise never be lifted.
  void cancelTouches();
  void keyReleased(SDL_Keycode key);
  void record(InputEvent::Kind kind, const engine::Vec2& pixel);
  void record(const InputEvent& event);
  void followState() { setInBackground(appAway_ || !focused_ || minimised_); }
  bool windowEvent(const SDL_WindowEvent& event);

  engine::ApplicationDelegate& delegate_;
  InputOverlay* overlay_;
  InputRecorder* recorder_;
  std::map<FingerKey, Finger> fingers_;
  // The finger whose steps the recorder writes.
  std::optional<FingerKey> recorded_;
  bool mouseIsTouch_ = false;
  bool appAway_ = false;
  bool focused_ = true;
  bool minimised_ = false;
  bool inBackground_ = false;
};
