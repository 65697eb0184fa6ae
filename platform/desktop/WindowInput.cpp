/*
 * Routes one finger, the wheel, keys and trips to the background to the overlay or the game.
 * Window events from handle() and direct calls meet in the same public methods, which first drop
 * input that does not apply, then record it, then deliver it. finger_ remembers who took the
 * press, and the later steps of that touch follow it. The recorder thus holds accepted input, in
 * design points.
 */
#include "platform/desktop/WindowInput.h"

#include <optional>
#include <vector>

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/ApplicationDelegate.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DeviceOverlay.h"
#include "platform/desktop/Script.h"
#include "platform/desktop/ScriptRecorder.h"
#include "platform/desktop/WheelScroll.h"

namespace {
// The one finger a mouse has.
constexpr int kMouseFinger = 0;

// May be null, so the callers check it before they convert a point or pass on a touch.
engine::GLView* view() { return engine::Director::getInstance()->getOpenGLView(); }

std::vector<engine::TouchPoint> finger(const engine::Vec2& pixel) { return {{kMouseFinger, pixel}}; }

ScriptCommand scriptLine(ScriptCommand::Kind kind) {
  ScriptCommand command{};
  command.kind = kind;
  return command;
}

// The script line of a tap, a finger's step or a wheel turn at a frame pixel.
ScriptCommand scriptLine(ScriptCommand::Kind kind, const engine::Vec2& pixel) {
  // A design point does not depend on the window's pixels, so the line can be played at another
  // frame size. The view must exist here.
  ScriptCommand command = scriptLine(kind);
  command.point = view()->toDesignPoint(pixel);
  command.hasPoint = true;
  return command;
}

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
    // Other keys give nothing and are neither recorded nor sent.
    default:
      return std::nullopt;
  }
}
}  // namespace

bool WindowInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) press(engine::Vec2(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Motion without the left button held is just the pointer passing over the window.
      if (event.motion.state & SDL_BUTTON_LMASK) move(engine::Vec2(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) release(engine::Vec2(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL:
      wheel(static_cast<float>(event.wheel.y),
            engine::Vec2(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)));
      break;
    // Keys count on release, so the repeated key-down events of a held key send nothing.
    case SDL_KEYUP:
      keyReleased(event.key.keysym.sym);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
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
      // Runs after any window event, and does nothing unless the outcome changed. Minimising may
      // bring both a lost focus and a minimise event: the first sends the game away, the second
      // changes nothing.
      followWindowState();
      break;
    default:
      break;
  }
  return true;
}

void WindowInput::tap(const engine::Vec2& pixel) {
  if (finger_ != Finger::Up || !view()) return;
  record(scriptLine(ScriptCommand::Kind::TapPoint, pixel));
  touchDown(pixel);
  touchUp(pixel);
}

void WindowInput::press(const engine::Vec2& pixel) {
  if (finger_ != Finger::Up || !view()) return;
  record(scriptLine(ScriptCommand::Kind::FingerDown, pixel));
  touchDown(pixel);
}

void WindowInput::move(const engine::Vec2& pixel) {
  // Moves of a touch that the overlay took are dropped here, unrecorded; the overlay gets the
  // start and the end.
  if (finger_ != Finger::OnGame || !view()) return;
  record(scriptLine(ScriptCommand::Kind::FingerMove, pixel));
  lastPixel_ = pixel;
  view()->handleTouchesMoved(finger(pixel));
}

void WindowInput::release(const engine::Vec2& pixel) {
  if (finger_ == Finger::Up || !view()) return;
  record(scriptLine(ScriptCommand::Kind::FingerUp, pixel));
  touchUp(pixel);
}

void WindowInput::touchDown(const engine::Vec2& pixel) {
  lastPixel_ = pixel;
  // The overlay is asked first, and its answer settles where the whole touch goes, even if the
  // finger later leaves it.
  if (overlay_ && overlay_->touchBegan(view()->toDesignPoint(pixel))) {
    finger_ = Finger::OnOverlay;
  } else {
    // Set before the game is told, so that if its answer leads back into this class, the finger
    // already counts as down.
    finger_ = Finger::OnGame;
    view()->handleTouchesBegan(finger(pixel));
  }
}

void WindowInput::touchUp(const engine::Vec2& pixel) {
  Finger was = finger_;
  // Lifted before anyone is told, so a call back from the answer cannot end the same touch twice.
  finger_ = Finger::Up;
  if (was == Finger::OnGame) view()->handleTouchesEnded(finger(pixel));
  if (was == Finger::OnOverlay) overlay_->touchEnded(view()->toDesignPoint(pixel));
}

// Ends the touch as cancelled at its last known pixel, as no event gives a position. The button's
// real release later finds the finger up and is ignored. An overlay touch is dropped without a
// message.
void WindowInput::cancelTouch() {
  Finger was = finger_;
  finger_ = Finger::Up;
  if (was == Finger::OnGame && view()) view()->handleTouchesCancelled(finger(lastPixel_));
}

void WindowInput::wheel(float notches, const engine::Vec2& pixel) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // Checked before recording, so a turn that scrolls nothing because a finger or a modal overlay
  // has the input leaves no line.
  if (finger_ != Finger::Up || (overlay_ && overlay_->isModal()) || !scene || !view()) return;
  ScriptCommand turn = scriptLine(ScriptCommand::Kind::Wheel, pixel);
  turn.notches = notches;
  record(turn);
  wheel_scroll::scrollAt(*scene, view()->toDesignPoint(pixel), notches);
}

void WindowInput::record(const ScriptCommand& command) {
  if (recorder_) recorder_->record(command);
}

void WindowInput::keyReleased(SDL_Keycode key) {
  std::optional<engine::KeyCode> code = engineKey(key);
  if (code) sendKey(*code);
}

void WindowInput::sendKey(engine::KeyCode key) {
  ScriptCommand press = scriptLine(ScriptCommand::Kind::Key);
  press.key = key;
  // Recorded even when the overlay keeps the key, since a replay needs it to dismiss the overlay
  // again.
  record(press);
  // Like a phone's dialog, an overlay that is up keeps the keys from the game; back dismisses it.
  if (overlay_ && overlay_->isModal()) {
    if (key == engine::KeyCode::Back) overlay_->backPressed();
    return;
  }
  if (view()) view()->handleKeyReleased(key);
}

void WindowInput::setInBackground(bool away) {
  // inBackground_ holds what the delegate was last told, so repeated calls with the same state
  // neither record nor notify.
  if (away == inBackground_) return;
  record(scriptLine(away ? ScriptCommand::Kind::Background : ScriptCommand::Kind::Foreground));
  inBackground_ = away;
  if (away) {
    // The touch is cancelled before the delegate hears of the background, so the game does not go
    // away with a finger still down.
    cancelTouch();
    delegate_.applicationDidEnterBackground();
  } else {
    delegate_.applicationWillEnterForeground();
  }
}
