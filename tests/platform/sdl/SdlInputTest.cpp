/*
 * Drives an SdlInput with made-up mouse, finger, key, window and app events and compares what the
 * game is told. The layer and the delegate share one log, so the order between touches and life
 * changes is checked as well. Mouse points are pixels and finger points are fractions of the
 * window; both end up as design points with y counted from the bottom. Some tests add a recorder
 * and compare its script file with the same events, and the last sends taps through SDL's own
 * event queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/platform/ApplicationDelegate.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DeviceOverlay.h"
#include "platform/desktop/ScriptRecorder.h"
#include "platform/sdl/SdlInput.h"
#include "tests/kit/Kit.h"

namespace {

using Log = std::vector<std::string>;

// Shares the log with the layer, which lets a test see that cancelled touches are told before the
// background call.
class RecordingDelegate : public engine::ApplicationDelegate {
 public:
  explicit RecordingDelegate(Log& log) : log_(log) {}
  engine::GLContextAttributes glContextAttributes() const override { return {}; }
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { log_.push_back("background"); }
  void applicationWillEnterForeground() override { log_.push_back("foreground"); }

 private:
  Log& log_;
};

// A full-screen layer that writes down every touch and key the game gets, touches in design points.
class GameLayer : public engine::Layer {
 public:
  GameLayer(Log& log) : log_(log) {}
  bool init() override {
    if (!Layer::init()) return false;
    engine::TouchListener listener;
    listener.onTouchBegan = [this](const engine::Touch& touch) { return note("began", touch); };
    listener.onTouchMoved = [this](const engine::Touch& touch) { note("moved", touch); };
    listener.onTouchEnded = [this](const engine::Touch& touch) { note("ended", touch); };
    listener.onTouchCancelled = [this](const engine::Touch& touch) { note("cancelled", touch); };
    engine::Director::getInstance()->getEventDispatcher()->addTouchListener(listener, this);
    setKeyboardEnabled(true);
    return true;
  }
  void onKeyReleased(engine::KeyCode key) override {
    // The key code's number picks the name, so this list must keep the enum's order.
    const char* names[] = {"back", "menu", "left", "right", "other"};
    log_.push_back(std::string("key ") + names[static_cast<int>(key)]);
  }

 private:
  bool note(const char* what, const engine::Touch& touch) {
    // A second finger's id shows: "began#1 30,30".
    std::string id = touch.getId() == 0 ? "" : "#" + std::to_string(touch.getId());
    // Finger 0 is written without a mark, so tests with a single finger read "began 20,20". The
    // casts drop any fraction of a design point.
    log_.push_back(std::string(what) + id + " " + std::to_string(static_cast<int>(touch.getLocation().x)) + "," +
                   std::to_string(static_cast<int>(touch.getLocation().y)));
    return true;
  }
  Log& log_;
};

// leftHeld counts only for motion events, where it decides between a drag and a hover. Presses and
// releases are made with the left button, and a test that wants another one changes the event
// afterwards.
SDL_Event mouse(Uint32 type, int x, int y, bool leftHeld = true) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

// A finger of a touch screen at a fraction of the window.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  // An ordinary device id, different from SDL_MOUSE_TOUCHID, which marks the fingers SDL makes out
  // of the mouse.
  event.tfinger.touchId = 3;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// Enough for the SDL_APP_ events, which carry nothing but their type.
SDL_Event app(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

SDL_Event window(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

SDL_Event wheel(int notches, int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = notches;
  event.wheel.mouseX = x;
  event.wheel.mouseY = y;
  return event;
}

SDL_Event keyUp(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYUP;
  event.key.keysym.sym = key;
  return event;
}

// A window of half the design size: frame pixels are half design points, y down from the top.
class SdlInputTest : public ::testing::Test {
 protected:
  // The scene must be running before a test sends anything, as the layer sets up its touch
  // listener and keyboard in init().
  void SetUp() override {
    auto scene = engine::Scene::create();
    scene->addChild(engine::createNode<GameLayer>(log));
    kit.run(scene);
  }
  void send(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& event : events) input.handle(event);
  }

  // Built from top to bottom and destroyed the other way round: the input goes first, while the
  // delegate, the overlay and the log it leads to still exist.
  kit::Kit kit{engine::Size(320, 480)};
  Log log;
  RecordingDelegate delegate{log};
  engine::RefPtr<DeviceOverlay> overlay = DeviceOverlay::create();
  SdlInput input{delegate, overlay.get()};
};

}  // namespace

TEST_F(SdlInputTest, TheLeftButtonIsOneFingerInDesignPoints) {
  // The press at pixel (10, 470) lies 10 pixels above the bottom edge and becomes 20,20; the
  // release at (40, 440) becomes 80,80. The hover in between is dropped without ending the touch.
  send({mouse(SDL_MOUSEBUTTONDOWN, 10, 470), mouse(SDL_MOUSEMOTION, 20, 460), mouse(SDL_MOUSEMOTION, 30, 450, false),
        mouse(SDL_MOUSEBUTTONUP, 40, 440)});
  EXPECT_EQ(log, (Log{"began 20,20", "moved 40,40", "ended 80,80"}));
}

TEST_F(SdlInputTest, OtherButtonsAreNoFinger) {
  SDL_Event right = mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  right.button.button = SDL_BUTTON_RIGHT;
  send({right});
  EXPECT_EQ(log, Log{});
}

TEST_F(SdlInputTest, TheAppsLifeFromSdlAndTheWindowsStateAreToldOnceEachChange) {
  // The app can be away for more than one reason at once: no focus, minimised, or sent to the
  // background by the system. The delegate should hear of the first reason to appear and of the
  // last to go, so overlapping sequences still give one pair of calls. All cases share one input
  // and must therefore leave it in the foreground.
  const struct {
    const char* name;
    std::vector<SDL_Event> events;
    Log told;
  } cases[] = {
      {"focus",
       {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {"background", "foreground"}},
      {"minimise",
       {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED),
        window(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {"background", "foreground"}},
      {"focus back while still minimised",
       {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_RESTORED)},
       {"background", "foreground"}},
      {"focus twice", {window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_FOCUS_GAINED)}, {}},
      {"the phone's trip away",
       {app(SDL_APP_WILLENTERBACKGROUND), app(SDL_APP_DIDENTERFOREGROUND)},
       {"background", "foreground"}},
      {"away twice, as a phone tells it with the focus",
       {app(SDL_APP_WILLENTERBACKGROUND), window(SDL_WINDOWEVENT_FOCUS_LOST), app(SDL_APP_DIDENTERFOREGROUND),
        window(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {"background", "foreground"}},
      {"back only once both came back",
       {window(SDL_WINDOWEVENT_MINIMIZED), app(SDL_APP_WILLENTERBACKGROUND), window(SDL_WINDOWEVENT_RESTORED),
        app(SDL_APP_DIDENTERFOREGROUND)},
       {"background", "foreground"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    send(c.events);
    EXPECT_EQ(log, c.told);
    // Also the starting condition of the next case.
    EXPECT_FALSE(input.isInBackground());
  }
  // The system ending the app stops the loop just as a closed window does.
  EXPECT_FALSE(input.handle(app(SDL_APP_TERMINATING)));
}

TEST_F(SdlInputTest, AFingerDownWhenTheWindowGoesAwayIsCancelled) {
  // The cancel repeats the press's point, 20,20, and comes before "background". The late release
  // belongs to no touch any more and is dropped.
  send({mouse(SDL_MOUSEBUTTONDOWN, 10, 470), window(SDL_WINDOWEVENT_FOCUS_LOST), mouse(SDL_MOUSEBUTTONUP, 10, 470)});
  EXPECT_EQ(log, (Log{"began 20,20", "cancelled 20,20", "background"}));
}

TEST_F(SdlInputTest, KeysBecomeTheEnginesKeys) {
  // Escape, Backspace and the system's back key are one key to the game. The letter at the end has
  // no meaning there and adds no entry.
  send({keyUp(SDLK_ESCAPE), keyUp(SDLK_BACKSPACE), keyUp(SDLK_AC_BACK), keyUp(SDLK_LEFT), keyUp(SDLK_RIGHT),
        keyUp(SDLK_MENU), keyUp(SDLK_a)});
  EXPECT_EQ(log, (Log{"key back", "key back", "key back", "key left", "key right", "key menu"}));
}

TEST_F(SdlInputTest, AShowingDialogTakesTheFingerAndTheKeysAndBackDismissesIt) {
  overlay->showDialog("Title", "Message", "Cancel", "OK", nullptr, nullptr);
  // Neither the tap nor the arrow key may reach the game behind the dialog.
  send({mouse(SDL_MOUSEBUTTONDOWN, 10, 10), mouse(SDL_MOUSEBUTTONUP, 10, 10), keyUp(SDLK_RIGHT)});
  EXPECT_EQ(log, Log{});
  EXPECT_TRUE(overlay->isDialogShown()) << "a tap outside its buttons leaves it up";
  send({keyUp(SDLK_ESCAPE)});
  EXPECT_FALSE(overlay->isDialogShown());
  EXPECT_EQ(log, Log{}) << "the back key that dismissed the dialog is not the game's";
  // The second Escape finds no dialog to dismiss and goes to the game.
  send({keyUp(SDLK_ESCAPE)});
  EXPECT_EQ(log, Log{"key back"});
}

TEST_F(SdlInputTest, ATouchThatBeganInTheGameEndsThereEvenIfADialogOpensMeanwhile) {
  send({mouse(SDL_MOUSEBUTTONDOWN, 10, 470)});
  // Opened while the finger is down: the release follows the touch to the game and not to the
  // overlay now on top.
  overlay->showLoadingIndicator("Loading");
  send({mouse(SDL_MOUSEBUTTONUP, 10, 470)});
  EXPECT_EQ(log, (Log{"began 20,20", "ended 20,20"}));
}

TEST_F(SdlInputTest, ClosingTheWindowEndsTheLoop) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // True keeps the loop running, even for a key that does nothing.
  EXPECT_TRUE(input.handle(keyUp(SDLK_a)));
  EXPECT_FALSE(input.handle(quit));
  EXPECT_FALSE(input.handle(window(SDL_WINDOWEVENT_CLOSE)));
}

TEST_F(SdlInputTest, ARecorderWritesWhatReachesTheGameFromTheWindowAndTheScriptInDesignPoints) {
  std::string file = kit.dataFolder().file("run.mscript");
  std::string error;
  std::unique_ptr<ScriptRecorder> recorder = ScriptRecorder::create(file, error);
  ASSERT_TRUE(recorder) << error;
  // Has its own finger and background state but reports to the fixture's delegate and overlay. The
  // recorder is declared before it because it is only lent.
  SdlInput recorded{delegate, overlay.get(), recorder.get()};
  SDL_Event right = mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  right.button.button = SDL_BUTTON_RIGHT;
  // Not recorded: a move without the button, the right button, a key the game has no use for, a second
  // focus loss.
  for (const SDL_Event& event :
       {mouse(SDL_MOUSEMOTION, 5, 5, false), mouse(SDL_MOUSEBUTTONDOWN, 10, 470), mouse(SDL_MOUSEMOTION, 20, 460),
        mouse(SDL_MOUSEBUTTONUP, 40, 440), right, keyUp(SDLK_a), keyUp(SDLK_ESCAPE), wheel(-1, 80, 240),
        window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED)}) {
    recorded.handle(event);
  }
  // Pixel (160, 240) is the middle of the window, 320,480 in design points.
  recorded.tap(engine::Vec2(160, 240));
  // Read while the recorder still exists, so each line has to be written out as it is recorded.
  // The second focus loss adds no second "background" line, and the wheel keeps its sign and gets
  // its point doubled like a touch.
  EXPECT_EQ(engine::FileUtils::readFile(file).value_or(""),
            "finger down 20 20\nfinger move 40 40\nfinger up 80 80\nkey back\nwheel -1 160 480\nbackground\n"
            "foreground\ntap 320 480\n");
  EXPECT_EQ(log, (Log{"began 20,20", "moved 40,40", "ended 80,80", "key back", "background", "foreground",
                      "began 320,480", "ended 320,480"}))
      << "the game got the same";
}

// SDL's finger ids 7 and 9 become the game's touches 0 and 1 in the order they went down. Finger 9
// starts a quarter down the window: 120 pixels from the top, 360 from the bottom, so y is 720.
// Lifting the first finger does not renumber the second, which still ends as #1.
TEST_F(SdlInputTest, FingersOfATouchScreenAreTheGamesTouchesSeveralAtOnce) {
  // Fractions of the 320x480 window: 0.0625 of its width is 20 pixels, 40 design points.
  send({finger(SDL_FINGERDOWN, 7, 0.0625f, 0.5f), finger(SDL_FINGERDOWN, 9, 0.5f, 0.25f),
        finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f), finger(SDL_FINGERUP, 7, 0.125f, 0.5f),
        finger(SDL_FINGERUP, 9, 0.5f, 0.5f), finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f)});
  EXPECT_EQ(log, (Log{"began 40,480", "began#1 320,720", "moved#1 320,480", "ended 80,480", "ended#1 320,480"}))
      << "a finger's step after it was lifted goes nowhere";
}

TEST_F(SdlInputTest, MouseEventsThatCopyATouchOrThatComeAsFingersAlreadyAreNoSecondFinger) {
  SDL_Event copied = mouse(SDL_MOUSEBUTTONDOWN, 10, 470);
  // SDL can report one touch twice, as a finger and as a mouse press with this id. Taking both
  // would give the game two touches.
  copied.button.which = SDL_TOUCH_MOUSEID;
  send({copied});
  EXPECT_EQ(log, Log{}) << "SDL's mouse copy of a touch";
  input.setMouseIsTouch(true);
  send({mouse(SDL_MOUSEBUTTONDOWN, 10, 470), mouse(SDL_MOUSEBUTTONUP, 10, 470)});
  EXPECT_EQ(log, Log{}) << "with --touch the finger events carry the click";
  SDL_Event asFinger = finger(SDL_FINGERDOWN, 0, 0.0625f, 0.5f);
  // The same click as SDL delivers it when the mouse acts as a touch screen: a finger from the
  // mouse's touch id, which must be let through.
  asFinger.tfinger.touchId = SDL_MOUSE_TOUCHID;
  send({asFinger});
  EXPECT_EQ(log, Log{"began 40,480"});
}

TEST_F(SdlInputTest, FingersDownWhenTheAppGoesAwayAreAllCancelled) {
  // Both touches are cancelled, in the order they began, before the background call. The first
  // finger's release afterwards adds nothing.
  send({finger(SDL_FINGERDOWN, 1, 0.0625f, 0.5f), finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f),
        app(SDL_APP_WILLENTERBACKGROUND), finger(SDL_FINGERUP, 1, 0.0625f, 0.5f)});
  EXPECT_EQ(log, (Log{"began 40,480", "began#1 320,480", "cancelled 40,480", "cancelled#1 320,480", "background"}));
}

TEST_F(SdlInputTest, AFingerTapGoesThroughSdlsQueueAndIsRecordedAsTheFingerEventsItCameAs) {
  // The taps below pass through SDL's event queue, which needs the events subsystem running.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  std::string file = kit.dataFolder().file("run.mscript");
  std::string error;
  std::unique_ptr<ScriptRecorder> recorder = ScriptRecorder::create(file, error);
  ASSERT_TRUE(recorder) << error;
  SdlInput recorded{delegate, overlay.get(), recorder.get()};
  // A finger of the screen already down is the one recorded; the tap's finger still reaches the game.
  recorded.handle(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  // Pixel (20, 470) becomes 40,20. Finger 5 holds number 0, so the tap is #1. Its began and ended
  // are in the log ahead of finger 5's release, so the queue is worked off before fingerTap
  // returns.
  ASSERT_TRUE(recorded.fingerTap(engine::Vec2(20, 470), error)) << error;
  recorded.handle(finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
  // With no other finger down, this tap gets number 0 and is the one recorded.
  ASSERT_TRUE(recorded.fingerTap(engine::Vec2(80, 240), error)) << error;
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  // The script follows one finger at a time, so the first tap at 40,20 is missing. The second is
  // written as a finger down and up, not as a "tap" line.
  EXPECT_EQ(engine::FileUtils::readFile(file).value_or(""),
            "finger down 320 480\nfinger up 320 480\nfinger down 160 480\nfinger up 160 480\n");
  EXPECT_EQ(
      log, (Log{"began 320,480", "began#1 40,20", "ended#1 40,20", "ended 320,480", "began 160,480", "ended 160,480"}));
}
