/*
 * Plays script texts through parseScript and a ScriptRunner against a live scene, one frame at a
 * time. The button, the application delegate and, in the drag test, a touch listener all append to
 * one log, so its order is the order in which the script's lines took effect. Taps and lifecycle
 * lines reach the game through SdlInput, which also knows the overlay, and kit.step() moves the
 * game on between two calls of run().
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"
#include "engine/platform/ApplicationDelegate.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "platform/desktop/AdCards.h"
#include "platform/desktop/DeviceOverlay.h"
#include "platform/desktop/ScriptRunner.h"
#include "platform/sdl/SdlInput.h"
#include "tests/kit/Kit.h"

namespace {

// Turns the lifecycle calls into words in the test's log. It keeps a reference, so the log has to
// outlive it.
class RecordingDelegate : public engine::ApplicationDelegate {
 public:
  explicit RecordingDelegate(std::vector<std::string>& log) : log_(log) {}
  engine::GLContextAttributes glContextAttributes() const override { return {}; }
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { log_.push_back("background"); }
  void applicationWillEnterForeground() override { log_.push_back("foreground"); }

 private:
  std::vector<std::string>& log_;
};

// A screen with one button, "go", at the centre, and the device overlay over it.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto scene = engine::Scene::create();
    auto layer = engine::Layer::create();
    auto go = engine::MenuItemSprite::create(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 200, 80),
                                             engine::LayerColor::create(engine::Color4B(9, 9, 9, 255), 200, 80),
                                             [this](engine::MenuItem*) { log.push_back("go"); });
    go->setName("go");
    // The script line "tap 320 480" aims at this point, so a tap by name and a tap by point leave
    // the same entry.
    go->setPosition(320, 480);
    layer->addChild(engine::Menu::create({go}));
    scene->addChild(layer);
    kit.run(scene);
    engine::Director::getInstance()->setNotificationNode(overlay);
  }

  // Runs the script's text to its end (or failure), each run() call a frame of 1/60 s apart.
  ScriptRunner::State play(const std::string& text, int frames = 600) {
    std::string error;
    auto commands = parseScript(text, error);
    EXPECT_TRUE(commands) << error;
    // Kept in the fixture so that a test can still ask for error() after play() has returned.
    runner = std::make_unique<ScriptRunner>(*commands, input);
    // No time has passed at this call, so the lines before the first wait are played before any
    // frame is stepped.
    ScriptRunner::State state = runner->run(0.0);
    // The limit of 600 frames, 10 s of play, makes a script that does not end return Running and
    // fail the test instead of hanging it.
    for (int frame = 0; frame < frames && state == ScriptRunner::State::Running; ++frame) {
      kit.step();
      ++framesPlayed;
      state = runner->run(kit::Kit::kFrameSeconds);
    }
    return state;
  }

  // The order of these members matters: the delegate refers to the log, and the input takes the
  // delegate and the overlay, so each is built before its user and destroyed after it. The kit is
  // built first and goes last.
  kit::Kit kit;
  std::vector<std::string> log;
  RecordingDelegate delegate{log};
  engine::RefPtr<DeviceOverlay> overlay = DeviceOverlay::create();
  SdlInput input{delegate, overlay.get()};
  std::unique_ptr<ScriptRunner> runner;
  int framesPlayed = 0;
};

}  // namespace

TEST_F(ScriptRunnerTest, TapsByNameOrPointWaitsInFramesAndSendsTheLifecycle) {
  // The second foreground adds nothing to the log, as the app has already come back by then.
  EXPECT_EQ(play("tap go\nwait 0.5\ntap 320 480\nbackground\nforeground\nforeground\n"), ScriptRunner::State::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"go", "go", "background", "foreground"}));
  // Half a second is 30 frames of 1/60 s; the taps and lifecycle lines take no frame of their own.
  EXPECT_EQ(framesPlayed, 30);
}

TEST_F(ScriptRunnerTest, ADragMovesTheFingerOnceAFrameAlongItsLineAndLiftsItAtTheEndBeforeTheNextLine) {
  // Under the button's layer: it gets the touches the button does not take.
  auto pad = engine::Layer::create();
  engine::TouchListener listener;
  // Logs only y, cut to a whole number, since the drag below keeps x at 100.
  auto note = [this](const char* what, const engine::Touch& touch) {
    log.push_back(std::string(what) + " " + std::to_string(static_cast<int>(touch.getLocation().y)));
  };
  // Takes the touch, so that its moves and its end are logged here too.
  listener.onTouchBegan = [note](const engine::Touch& touch) {
    note("began", touch);
    return true;
  };
  listener.onTouchMoved = [note](const engine::Touch& touch) { note("moved", touch); };
  listener.onTouchEnded = [note](const engine::Touch& touch) { note("ended", touch); };
  engine::Director::getInstance()->getEventDispatcher()->addTouchListener(listener, pad.get());
  kit.scene()->addChild(pad, -1);

  // The drag covers 300 points in 6 frames, 50 a frame, so the moves log 150 to 400. The lift
  // comes in the same frame as the last move, and the tap follows without a further frame.
  EXPECT_EQ(play("drag 100 100 100 400 0.1\ntap go\n"), ScriptRunner::State::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"began 100", "moved 150", "moved 200", "moved 250", "moved 300", "moved 350",
                                           "moved 400", "ended 400", "go"}));
  EXPECT_EQ(framesPlayed, 6) << "a drag of 0.1 s lasts six frames";
}

TEST_F(ScriptRunnerTest, ANameOnAnOverlayCardIsTappedThereAndTheCardKeepsTheGameFromTheTap) {
  bool closed = false;
  overlay->adCards().showInterstitial("test", [&closed] { closed = true; });
  // The name "go" is still found under the card, so the first line does not fail; its tap lands on
  // the card instead. The second name is found on the overlay, outside the scene.
  EXPECT_EQ(play("tap go\ntap adInterstitialClose\n"), ScriptRunner::State::Finished);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(log.empty()) << "the modal card took the first tap";
}

TEST_F(ScriptRunnerTest, AMissingNameFailsWithItsLineAndTheNamesShown) {
  EXPECT_EQ(play("wait 0\n\ntap nope\ntap go\n"), ScriptRunner::State::Failed);
  EXPECT_EQ(runner->error(), "line 3: no shown node is named \"nope\"; the shown names are: go");
  EXPECT_TRUE(log.empty()) << "the script stops at the bad line";
}

// A button faded out to nothing over "go" (as the death screen's retry lies over the day's food): a tap of its
// name would land on what a player sees there.
TEST_F(ScriptRunnerTest, AFadedOutNodeIsNeitherTappedNorNamed) {
  auto faded = engine::MenuItemSprite::create(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 200, 80),
                                              engine::LayerColor::create(engine::Color4B(9, 9, 9, 255), 200, 80),
                                              [this](engine::MenuItem*) { log.push_back("faded"); });
  faded->setName("faded");
  faded->setPosition(320, 480);
  auto menu = engine::Menu::create({faded});
  // The menu is faded, not the button itself, so a node also counts as hidden through its parent.
  menu->setOpacity(0);
  kit.scene()->addChild(menu);
  EXPECT_EQ(play("tap faded\n"), ScriptRunner::State::Failed);
  EXPECT_EQ(runner->error(), "line 1: no shown node is named \"faded\"; the shown names are: go");
  EXPECT_TRUE(log.empty()) << "nothing under the faded button was tapped either";
}

TEST_F(ScriptRunnerTest, DumpWritesTheFileAndAnUnwritablePathFails) {
  std::string file = kit.dataFolder().file("dump.json");
  EXPECT_EQ(play("dump " + file + "\n"), ScriptRunner::State::Finished);
  rapidjson::Document dump;
  // A file that was not written reads as an empty text, which does not parse to an object, so the
  // check below stops the test.
  dump.Parse(engine::FileUtils::readFile(file).value_or("").c_str());
  ASSERT_TRUE(dump.IsObject());
  EXPECT_TRUE(dump["nodes"].IsArray());

  EXPECT_EQ(play("dump " + kit.dataFolder().file("no/such/folder/dump.json") + "\n"), ScriptRunner::State::Failed);
  // rfind from position 0 asks whether the message starts with this text; the path after it is
  // left open.
  EXPECT_EQ(runner->error().rfind("line 1: cannot write the dump to ", 0), 0u) << runner->error();
}
