/*
 * Routes window events and scripted input along one path to the game. handle sorts the events;
 * mouse and finger steps go through fingerDown, fingerMoved and fingerUp, which keep the recorder
 * informed, then touchDown and touchUp choose between overlay and game. The shared state is
 * fingers_, which holds the fingers that are down, their engine ids and who took them; a move or
 * release for a finger not in it is dropped. App and window events set three flags from which the
 * background state is worked out.
 */
#include "platform/sdl/SdlInput.h"

#include <optional>
#include <vector>

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/ApplicationDelegate.h"
#include "engine/scene/Scene.h"
#include "platform/sdl/WheelScroll.h"

namespace {
// The touch device a script's finger taps come from: one no screen reports (SDL numbers real ones from 0
// up, its mouse's as -1).
constexpr SDL_TouchID kScriptTouch = 0x6d6972656c6f;

engine::GLView* view() { return engine::Director::getInstance()->getOpenGLView(); }

std::vector<engine::TouchPoint> touch(int id, const engine::Vec2& pixel) { return {{id, pixel}}; }

std::optional<engine::KeyCode> engineKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return engine::KeyCode::Back;
    case SDLK_MENU:
      return engine::KeyCode::Menu;
    case SDLK_LEFT:
      return engine::KeyCode::Left;
    case SDLK_RIGHT:
      return engine::KeyCode::Right;
    default:
      return std::nullopt;
  }
}

// SDL_TOUCH_MOUSEID marks a mouse event SDL made from a touch. That touch arrives as a finger
// event as well, so accepting both would press twice.
bool isLeftButton(const SDL_MouseButtonEvent& event) {
  return event.button == SDL_BUTTON_LEFT && event.which != SDL_TOUCH_MOUSEID;
}
}  // namespace

bool SdlInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return false;
    case SDL_MOUSEBUTTONDOWN:
      if (!mouseIsTouch_ && isLeftButton(event.button)) press(engine::Vec2(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, since hovering is no touch. fingerMoved
      // drops it anyway if the press was not taken.
      if (!mouseIsTouch_ && event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK)) {
        move(engine::Vec2(event.motion.x, event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (!mouseIsTouch_ && isLeftButton(event.button)) release(engine::Vec2(event.button.x, event.button.y));
      break;
    case SDL_FINGERDOWN:
      fingerDown({event.tfinger.touchId, event.tfinger.fingerId}, framePixel(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      fingerMoved({event.tfinger.touchId, event.tfinger.fingerId}, framePixel(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      fingerUp({event.tfinger.touchId, event.tfinger.fingerId}, framePixel(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_MOUSEWHEEL:
      wheel(static_cast<float>(event.wheel.y),
            engine::Vec2(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)));
      break;
    case SDL_KEYUP:
      keyReleased(event.key.keysym.sym);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      // Only this flag changes here; followState weighs it against focus and minimising, so coming
      // to the foreground does not wake the game while the window is still unfocused or minimised.
      appAway_ = true;
      followState();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      appAway_ = false;
      followState();
      break;
    case SDL_WINDOWEVENT:
      return windowEvent(event.window);
    default:
      break;
  }
  return true;
}

bool SdlInput::windowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      return false;
    default:
      break;
  }
  // Reached for unrelated window events too, which is harmless: setInBackground returns at once
  // when the result is the same. Losing focus and then being minimised therefore tells the game
  // once.
  followState();
  return true;
}

// An x of 0.5 in a frame 800 pixels wide gives pixel 400. Without a view there is no size to scale
// by, and the zero point returned is not used, as the finger methods check for the view as well.
engine::Vec2 SdlInput::framePixel(float x, float y) {
  if (!view()) return engine::Vec2();
  engine::Size frame = view()->getFrameSize();
  return engine::Vec2(x * frame.width, y * frame.height);
}

void SdlInput::tap(const engine::Vec2& pixel) {
  if (fingers_.count(kMouse) || !view()) return;
  // One line for the two steps, as the script said it.
  record(InputEvent::Kind::Tap, pixel);
  // These two are called directly because fingerDown and fingerUp would record a down and an up on
  // top of the tap.
  touchDown(kMouse, pixel);
  touchUp(kMouse, pixel);
}

bool SdlInput::fingerTap(const engine::Vec2& pixel, std::string& error) {
  // The size is checked before the divisions below, which undo what framePixel does: pixel 400 of
  // 800 is sent as 0.5 and comes back as 400.
  engine::Size frame = view() ? view()->getFrameSize() : engine::Size();
  if (frame.width <= 0 || frame.height <= 0) {
    error = "no frame to tap on";
    return false;
  }
  SDL_Event step{};
  step.tfinger.touchId = kScriptTouch;
  step.tfinger.x = pixel.x / frame.width;
  step.tfinger.y = pixel.y / frame.height;
  step.tfinger.pressure = 1.0f;
  // Both steps share one event and so the same touch device and finger number, which is how the up
  // finds its down in fingers_.
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    step.type = type;
    if (SDL_PushEvent(&step) < 0) {
      error = std::string("SDL took no finger event (") + SDL_GetError() + ")";
      return false;
    }
  }
  // SDL numbers down, up and motion in a row, so this range covers all three. Finger events that
  // were already waiting are handled first, in queue order; other kinds stay queued for the frame
  // loop.
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FINGERDOWN, SDL_FINGERMOTION) > 0) handle(event);
  return true;
}

// Tries ids upwards from 0: with 0 and 2 taken it gives 1. It ends because fingers_ is finite, so
// some id is free after at most one more try than there are fingers.
int SdlInput::freeTouchId() const {
  for (int id = 0;; ++id) {
    bool taken = false;
    for (const auto& [key, finger] : fingers_) taken = taken || finger.id == id;
    if (!taken) return id;
  }
}

void SdlInput::fingerDown(const FingerKey& key, const engine::Vec2& pixel) {
  // A second down for a finger already held is ignored, so one key cannot own two engine touches.
  if (fingers_.count(key) || !view()) return;
  // The first finger claims the recorder and keeps it until it lifts or the touches are cancelled.
  // A second finger meanwhile reaches the game but is not written down.
  if (!recorded_) recorded_ = key;
  if (recorded_ == key) record(InputEvent::Kind::FingerDown, pixel);
  touchDown(key, pixel);
}

void SdlInput::fingerMoved(const FingerKey& key, const engine::Vec2& pixel) {
  auto found = fingers_.find(key);
  if (found == fingers_.end() || found->second.onOverlay || !view()) return;
  if (recorded_ == key) record(InputEvent::Kind::FingerMove, pixel);
  // Kept for cancelTouches, which has no event of its own to take a position from.
  found->second.lastPixel = pixel;
  view()->handleTouchesMoved(touch(found->second.id, pixel));
}

void SdlInput::fingerUp(const FingerKey& key, const engine::Vec2& pixel) {
  if (!fingers_.count(key) || !view()) return;
  if (recorded_ == key) {
    record(InputEvent::Kind::FingerUp, pixel);
    // Freed before the touch is delivered, so the next finger to go down can claim the recorder.
    recorded_.reset();
  }
  touchUp(key, pixel);
}

void SdlInput::touchDown(const FingerKey& key, const engine::Vec2& pixel) {
  Finger finger{freeTouchId(), false, pixel};
  // The overlay is asked once, at the start. The answer stays with the finger, so a touch that
  // began in the game still ends there if an overlay comes up in between.
  finger.onOverlay = overlay_ && overlay_->touchBegan(view()->toDesignPoint(pixel));
  fingers_.emplace(key, finger);
  if (!finger.onOverlay) view()->handleTouchesBegan(touch(finger.id, pixel));
}

void SdlInput::touchUp(const FingerKey& key, const engine::Vec2& pixel) {
  auto found = fingers_.find(key);
  // Copied because erase invalidates found. The finger leaves fingers_ before anyone is told, so
  // its id is already free if the answer starts another touch.
  Finger finger = found->second;
  fingers_.erase(found);
  if (finger.onOverlay) {
    // No null check is needed: onOverlay can only be true if overlay_ was there in touchDown, and
    // the pointer is set only in the constructor.
    overlay_->touchEnded(view()->toDesignPoint(pixel));
  } else {
    view()->handleTouchesEnded(touch(finger.id, pixel));
  }
}

void SdlInput::cancelTouches() {
  std::map<FingerKey, Finger> down;
  // The swap empties fingers_ before the game is told, so the loop walks a private copy, and a
  // late release for one of these fingers finds nothing and is dropped.
  down.swap(fingers_);
  recorded_.reset();
  if (!view()) return;
  for (const auto& [key, finger] : down) {
    if (!finger.onOverlay) view()->handleTouchesCancelled(touch(finger.id, finger.lastPixel));
  }
}

void SdlInput::wheel(float notches, const engine::Vec2& pixel) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // Tested before recording, so a turn that would scroll nothing for these reasons leaves no line
  // in the recording.
  if (!fingers_.empty() || (overlay_ && overlay_->isModal()) || !scene || !view()) return;
  InputEvent turn{InputEvent::Kind::Wheel, view()->toDesignPoint(pixel)};
  turn.notches = notches;
  record(turn);
  wheel_scroll::scrollAt(*scene, view()->toDesignPoint(pixel), notches);
}

void SdlInput::record(InputEvent::Kind kind, const engine::Vec2& pixel) {
  record(InputEvent{kind, view()->toDesignPoint(pixel)});
}

void SdlInput::record(const InputEvent& event) {
  if (recorder_) recorder_->record(event);
}

void SdlInput::keyReleased(SDL_Keycode key) {
  std::optional<engine::KeyCode> code = engineKey(key);
  if (code) sendKey(*code);
}

void SdlInput::sendKey(engine::KeyCode key) {
  InputEvent press{InputEvent::Kind::Key, engine::Vec2()};
  press.key = key;
  // Recorded before the overlay is considered, so a key that only dismisses a dialog is written
  // down too.
  record(press);
  // Like a phone's dialog, an overlay that is up keeps the keys from the game; back dismisses it.
  if (overlay_ && overlay_->isModal()) {
    if (key == engine::KeyCode::Back) overlay_->backPressed();
    return;
  }
  if (view()) view()->handleKeyReleased(key);
}

void SdlInput::setInBackground(bool away) {
  if (away == inBackground_) return;
  record(InputEvent{away ? InputEvent::Kind::Background : InputEvent::Kind::Foreground, engine::Vec2()});
  // Set before the delegate is called, so isInBackground already gives the new state while the
  // game answers.
  inBackground_ = away;
  if (away) {
    // The game sees its touches cancelled before it hears of the background, so no press is left
    // held while it is away.
    cancelTouches();
    delegate_.applicationDidEnterBackground();
  } else {
    delegate_.applicationWillEnterForeground();
  }
}
