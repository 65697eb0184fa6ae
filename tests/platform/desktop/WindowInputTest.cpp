/*
 * Feeds hand-made SDL events to a WindowInput and checks what comes out on the game's side. The
 * layer and the delegate write into one shared log, so a test compares touches, keys and
 * background or foreground calls as a single ordered list. The fixture puts the layer in a running
 * scene before a test sends its first event. Expected points follow from the 320x480 window: x is
 * doubled, y is counted from the bottom and then doubled. The recorder test also compares the
 * script file written along the way.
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
#include "platform/desktop/WindowInput.h"
#include "tests/kit/Kit.h"

namespace {

using Log = std::vector<std::string>;

// Writes the app's two life changes into the same log as the layer's touches, so a test can tell
// whether a cancel came before or after going to the background.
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
    // Indexed by the key code's numeric value, so the names have to stand in the enum's order.
    const char* names[] = {"back", "menu", "left", "right", "other"};
    log_.push_back(std::string("key ") + names[static_cast<int>(key)]);
  }

 private:
  // Returns true because the began handler needs a bool to hand back; the other handlers drop it.
  // Coordinates are cut to whole numbers, so the expected logs hold no fractions.
  bool note(const char* what, const engine::Touch& touch) {
    log_.push_back(std::string(what) + " " + std::to_string(static_cast<int>(touch.getLocation().x)) + "," +
                   std::to_string(static_cast<int>(touch.getLocation().y)));
    return true;
  }
  Log& log_;
};

SDL_Event mouse(Uint32 type, int x, int y, bool leftHeld = true) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
    // A motion event carries the held buttons as a mask, so leftHeld = false makes a plain hover.
    // Presses and releases ignore leftHeld.
    event.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
  }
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
class WindowInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto scene = engine::Scene::create();
    scene->addChild(engine::createNode<GameLayer>(log));
    kit.run(scene);
  }
  void send(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& event : events) input.handle(event);
  }

  // The order of these members matters: the delegate keeps a reference to the log, and the input
  // is given the delegate and a bare overlay pointer, so each is declared after what it uses and
  // destroyed before it.
  kit::Kit kit{engine::Size(320, 480)};
  Log log;
  RecordingDelegate delegate{log};
  engine::RefPtr<DeviceOverlay> overlay = DeviceOverlay::create();
  WindowInput input{delegate, overlay.get()};
};

}  // namespace

TEST_F(WindowInputTest, TheLeftButtonIsOneFingerInDesignPoints) {
  // Pixel (10, 470) is 480 - 470 = 10 up from the bottom, so it arrives as 20,20. The third event
  // is a move with no button held and leaves no "moved 60,60", though the finger is still down and
  // ends at 80,80.
  send({mouse(SDL_MOUSEBUTTONDOWN, 10, 470), mouse(SDL_MOUSEMOTION, 20, 460), mouse(SDL_MOUSEMOTION, 30, 450, false),
        mouse(SDL_MOUSEBUTTONUP, 40, 440)});
  EXPECT_EQ(log, (Log{"began 20,20", "moved 40,40", "ended 80,80"}));
}

TEST_F(WindowInputTest, OtherButtonsAreNoFinger) {
  SDL_Event right = mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  right.button.button = SDL_BUTTON_RIGHT;
  send({right});
  EXPECT_EQ(log, Log{});
}

TEST_F(WindowInputTest, LeavingAndComingBackAreToldOnceEach) {
  // The cases run one after another on the same input, so each sequence has to end in the
  // foreground or the next would start from the wrong state. The log is compared after the whole
  // sequence, which fixes the number and order of the calls.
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    send(c.events);
    EXPECT_EQ(log, c.told);
    EXPECT_FALSE(input.isInBackground());
  }
}

TEST_F(WindowInputTest, AFingerDownWhenTheWindowGoesAwayIsCancelled) {
  // The touch is cancelled at its last point before the delegate hears of the background. The
  // release that follows finds no finger down and adds no "ended".
  send({mouse(SDL_MOUSEBUTTONDOWN, 10, 470), window(SDL_WINDOWEVENT_FOCUS_LOST), mouse(SDL_MOUSEBUTTONUP, 10, 470)});
  EXPECT_EQ(log, (Log{"began 20,20", "cancelled 20,20", "background"}));
}

TEST_F(WindowInputTest, KeysBecomeTheEnginesKeys) {
  // Seven keys give six entries: three different keys all mean back, and the letter leaves
  // nothing, not even "key other".
  send({keyUp(SDLK_ESCAPE), keyUp(SDLK_BACKSPACE), keyUp(SDLK_AC_BACK), keyUp(SDLK_LEFT), keyUp(SDLK_RIGHT),
        keyUp(SDLK_MENU), keyUp(SDLK_a)});
  EXPECT_EQ(log, (Log{"key back", "key back", "key back", "key left", "key right", "key menu"}));
}

TEST_F(WindowInputTest, AShowingDialogTakesTheFingerAndTheKeysAndBackDismissesIt) {
  overlay->showDialog("Title", "Message", "Cancel", "OK", nullptr, nullptr);
  send({mouse(SDL_MOUSEBUTTONDOWN, 10, 10), mouse(SDL_MOUSEBUTTONUP, 10, 10), keyUp(SDLK_RIGHT)});
  EXPECT_EQ(log, Log{});
  EXPECT_TRUE(overlay->isDialogShown()) << "a tap outside its buttons leaves it up";
  send({keyUp(SDLK_ESCAPE)});
  EXPECT_FALSE(overlay->isDialogShown());
  EXPECT_EQ(log, Log{}) << "the back key that dismissed the dialog is not the game's";
  // With the dialog gone, the same key now reaches the game.
  send({keyUp(SDLK_ESCAPE)});
  EXPECT_EQ(log, Log{"key back"});
}

TEST_F(WindowInputTest, ATouchThatBeganInTheGameEndsThereEvenIfADialogOpensMeanwhile) {
  send({mouse(SDL_MOUSEBUTTONDOWN, 10, 470)});
  // The overlay comes up between press and release. Who gets a touch is settled at the press, so
  // the release still goes to the game, which would otherwise be left with a touch that never
  // ends.
  overlay->showLoadingIndicator("Loading");
  send({mouse(SDL_MOUSEBUTTONUP, 10, 470)});
  EXPECT_EQ(log, (Log{"began 20,20", "ended 20,20"}));
}

TEST_F(WindowInputTest, ClosingTheWindowEndsTheLoop) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The result of handle() tells the loop whether to go on, so a key the game ignores must still
  // give true.
  EXPECT_TRUE(input.handle(keyUp(SDLK_a)));
  EXPECT_FALSE(input.handle(quit));
  EXPECT_FALSE(input.handle(window(SDL_WINDOWEVENT_CLOSE)));
}

TEST_F(WindowInputTest, ARecorderWritesWhatReachesTheGameFromTheWindowAndTheScriptInDesignPoints) {
  std::string file = kit.dataFolder().file("run.mscript");
  std::string error;
  std::unique_ptr<ScriptRecorder> recorder = ScriptRecorder::create(file, error);
  ASSERT_TRUE(recorder) << error;
  // A second input on the same delegate and overlay, so its calls land in the fixture's log too.
  // The recorder is handed over as a bare pointer and is declared first to outlive it.
  WindowInput recorded{delegate, overlay.get(), recorder.get()};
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
  recorded.tap(engine::Vec2(160, 240));
  // The recorder is still alive here, so its lines must already be in the file. The wheel at pixel
  // (80, 240) is written as 160 480, from 80 * 2 and (480 - 240) * 2. The tap is one line in the
  // script.
  EXPECT_EQ(engine::FileUtils::readFile(file).value_or(""),
            "finger down 20 20\nfinger move 40 40\nfinger up 80 80\nkey back\nwheel -1 160 480\nbackground\n"
            "foreground\ntap 320 480\n");
  // The scripted tap reaches the game as a began and an ended at the same point. The wheel is
  // missing because the layer does not listen for it.
  EXPECT_EQ(log, (Log{"began 20,20", "moved 40,40", "ended 80,80", "key back", "background", "foreground",
                      "began 320,480", "ended 320,480"}))
      << "the game got the same";
}
