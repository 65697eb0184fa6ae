/*
 * Drives the director frame by frame through the kit and checks scene switches, transitions, frame
 * hooks and what is drawn. Recording scenes append their name and hook to one shared list, so the
 * order of calls across two scenes is compared as a whole. A switch is only requested by the call
 * and happens in a later frame, which is why the tests step the kit before they look at the
 * result. Drawing is checked through recorded commands, not pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionMoveInFromBottom.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/kit/Kit.h"
#include "tests/kit/Recording.h"

using engine::Director;
using engine::RefPtr;
using engine::Scene;
using Hooks = std::vector<std::string>;

namespace {

struct DirectorTest : testing::Test {
  RefPtr<kit::Recording<Scene>> scene(const std::string& name) { return kit::Recording<Scene>::create(name, &hooks); }

  // Before the kit: the kit's teardown still records the scenes leaving.
  Hooks hooks;
  kit::Kit kit;
  Director* director = Director::getInstance();
};

}  // namespace

TEST_F(DirectorTest, ReplacingWithAFadeRunsBothScenesHooksInOrderAndEndsOnTime) {
  auto home = scene("home");
  auto game = scene("game");
  kit.run(home);
  hooks.clear();
  director->replaceScene(game, engine::TransitionFade::create(0.3f));
  EXPECT_EQ(director->getRunningScene(), home.get()) << "a switch waits for the frame";
  kit.step();
  EXPECT_EQ(hooks, (Hooks{"home:onExitTransitionDidStart", "game:onEnter"}));
  EXPECT_EQ(director->getRunningScene(), game.get());
  EXPECT_TRUE(home->isRunning()) << "both scenes run while the fade plays";
  // The frame that starts the fade adds nothing to its time. The fade needs 18 frames of 1/60 s:
  // 17 pass here and the step below is the last.
  kit.advance(0.3 - 1.0 / 60.0);
  EXPECT_TRUE(director->isInTransition());
  kit.step();
  EXPECT_FALSE(director->isInTransition());
  // The outgoing scene is cleaned up last, after the incoming one has heard that the transition is
  // over.
  EXPECT_EQ(hooks, (Hooks{"home:onExitTransitionDidStart", "game:onEnter", "home:onExit",
                          "game:onEnterTransitionDidFinish", "home:cleanup"}));
}

TEST_F(DirectorTest, ReplacingWithoutATransitionSwitchesWithinOneFrame) {
  kit.run(scene("splash"));
  hooks.clear();
  director->replaceScene(scene("home"));
  kit.step();
  // With no transition the old scene is ended and cleaned up completely before the new one enters.
  EXPECT_EQ(hooks, (Hooks{"splash:onExitTransitionDidStart", "splash:onExit", "splash:cleanup", "home:onEnter",
                          "home:onEnterTransitionDidFinish"}));
}

TEST_F(DirectorTest, PushWithMoveInKeepsTheSceneUnderneathAndPopReturnsToIt) {
  auto home = scene("home");
  auto more = scene("more");
  kit.run(home);
  hooks.clear();
  director->pushScene(more, engine::TransitionMoveInFromBottom::create(0.3f));
  kit.step();
  kit.advance(0.15);
  EXPECT_LT(more->getPositionY(), 0.0f) << "halfway it is still partly below the screen";
  kit.advance(0.15);
  EXPECT_EQ(more->getPosition(), engine::Vec2(0, 0));
  // There is no cleanup for home here: it stays on the stack and has to be able to run again.
  EXPECT_EQ(hooks,
            (Hooks{"home:onExitTransitionDidStart", "more:onEnter", "home:onExit", "more:onEnterTransitionDidFinish"}));
  hooks.clear();
  director->popScene();
  kit.step();
  EXPECT_EQ(director->getRunningScene(), home.get());
  // The popped scene is cleaned up, as nothing will return to it.
  EXPECT_EQ(hooks, (Hooks{"more:onExitTransitionDidStart", "more:onExit", "more:cleanup", "home:onEnter",
                          "home:onEnterTransitionDidFinish"}));
}

namespace {

class WatchedScene : public Scene {
 public:
  explicit WatchedScene(bool* destroyed) : destroyed_(destroyed) {}
  ~WatchedScene() override { *destroyed_ = true; }

 private:
  bool* destroyed_;
};

}  // namespace

TEST_F(DirectorTest, ACallBackMayReplaceItsOwnSceneWhichGoesAfterTheFrame) {
  bool destroyed = false;
  // Passed on as a temporary, so the test holds no handle that would keep the scene alive and hide
  // a missing release.
  kit.run(engine::createNode<WatchedScene>(&destroyed));
  Scene* first = director->getRunningScene();
  auto node = engine::Node::create();
  first->addChild(node);
  Scene* runningInCallBack = nullptr;
  node->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([&] {
                                             director->replaceScene(Scene::create());
                                             runningInCallBack = director->getRunningScene();
                                           })));
  kit.advance(0.5);
  // By now the first scene is destroyed, so its pointer may be compared but not followed.
  EXPECT_EQ(runningInCallBack, first);
  EXPECT_TRUE(destroyed);
  EXPECT_NE(director->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, WhileStoppedNoFramesRunAndNoSwitchHappens) {
  kit.run(scene("home"));
  auto node = engine::Node::create();
  director->getRunningScene()->addChild(node);
  bool fired = false;
  node->runAction(
      engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([&] { fired = true; })));
  // Requested before the stop, so the switch stays pending through five stopped seconds and is
  // carried out by the first step after the restart.
  director->replaceScene(scene("game"));
  director->stopAnimation();
  auto frames = director->getTotalFrames();
  kit.advance(5);
  EXPECT_FALSE(fired);
  EXPECT_EQ(director->getTotalFrames(), frames);
  EXPECT_EQ(director->getRunningScene()->getName(), "home");
  director->startAnimation();
  kit.step();
  EXPECT_EQ(director->getRunningScene()->getName(), "game");
}

TEST_F(DirectorTest, FrameHooksRunEveryFrameWithItsTimeUntilRemoved) {
  std::vector<float> times;
  int id = 0;
  // The hook removes itself from inside its own call. It captures id by reference because the
  // value is known only after addFrameHook has returned.
  id = director->addFrameHook([&](float dt) {
    times.push_back(dt);
    if (times.size() == 3) director->removeFrameHook(id);
  });
  kit.run(scene("home"));
  kit.advance(1);
  // One second holds 60 frames, but the hook is gone after its third.
  EXPECT_EQ(times, std::vector<float>(3, kit::Kit::kFrameSeconds));
}

TEST_F(DirectorTest, AFadeShowsTheOutgoingSceneThenTheIncomingUnderBlack) {
  auto& drawn = kit.recordDraws();
  auto white = Scene::create();
  white->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)));
  auto red = Scene::create();
  red->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255)));
  kit.run(white);
  director->replaceScene(red, engine::TransitionFade::create(1.0f));
  kit.step();
  kit.advance(0.25);
  auto rects = drawn.lastOfKind<engine::RectCommand>();
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].color, engine::Color4B(255, 255, 255, 255));
  // The black covers the screen during the first half of the fade and clears during the second. At
  // 0.25 s it has had half of its 0.5 s, so alpha is 255 / 2, about 128.
  EXPECT_NEAR(rects[1].color.a, 128, 1) << "a quarter of the way: half dark";
  kit.advance(0.5);
  rects = drawn.lastOfKind<engine::RectCommand>();
  ASSERT_EQ(rects.size(), 2u);
  // At 0.75 s the scenes have changed places under the black, which is half cleared and so back at
  // about 128.
  EXPECT_EQ(rects[0].color, engine::Color4B(255, 0, 0, 255));
  EXPECT_NEAR(rects[1].color.a, 128, 1);
  kit.advance(0.25);
  EXPECT_EQ(drawn.lastOfKind<engine::RectCommand>().size(), 1u) << "the black is gone once the fade ends";
}

TEST_F(DirectorTest, FrameStatisticsAreDrawnOnlyWhenSwitchedOn) {
  auto& drawn = kit.recordDraws();
  kit.run(scene("home"));
  EXPECT_TRUE(drawn.lastOfKind<engine::TextCommand>().empty());
  director->setDisplayStats(true);
  kit.step();
  auto texts = drawn.lastOfKind<engine::TextCommand>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].runs.at(0).text.find("fps"), std::string::npos);
}

TEST_F(DirectorTest, TheNotificationNodeIsDrawnOverTheSceneAndThroughScenesSwitches) {
  auto& drawn = kit.recordDraws();
  auto home = scene("home");
  home->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 255, 255)));
  kit.run(home);
  director->setNotificationNode(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255)));
  kit.step();
  auto rects = drawn.lastOfKind<engine::RectCommand>();
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].color, engine::Color4B(0, 0, 255, 255));
  EXPECT_EQ(rects[1].color, engine::Color4B(255, 0, 0, 255)) << "drawn last, so over the scene";

  director->replaceScene(scene("record"));
  kit.step();
  // The record scene draws no rectangle of its own, so the one left belongs to the notification
  // node.
  EXPECT_EQ(drawn.lastOfKind<engine::RectCommand>().size(), 1u);
  director->reset();
  EXPECT_EQ(director->getNotificationNode(), nullptr);
}

TEST_F(DirectorTest, ResetEndsTheScenesAndClearsEverything) {
  auto home = scene("home");
  kit.run(home);
  // Gives the scheduler an entry that reset has to drop. The test's own handle keeps home alive,
  // so asking about it afterwards is valid.
  home->scheduleUpdate();
  hooks.clear();
  director->reset();
  EXPECT_EQ(director->getRunningScene(), nullptr);
  EXPECT_EQ(director->getOpenGLView(), nullptr);
  EXPECT_FALSE(director->isAnimating());
  EXPECT_FALSE(director->getScheduler()->isUpdateScheduled(home.get()));
  EXPECT_EQ(hooks, (Hooks{"home:onExitTransitionDidStart", "home:onExit", "home:cleanup"}));
}
