/*
 * Runs action sequences on nodes of a running scene and checks when their parts end and what state
 * they leave. Time moves through the test kit, given in seconds, or by stepping the director
 * directly with a chosen frame length. The table-driven cases count whole frames up to a callback,
 * while the single tests look at opacity, position or call order at chosen moments. In each test a
 * scene has to be running before actions are started and time is advanced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Fade.h"
#include "engine/action/Move.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/Kit.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::Sequence;
using engine::Vec2;

namespace {

// The frame (counted from 1 after the action starts) in which `callback` fired.
struct FrameCatcher {
  // Read when the catcher is constructed, so construct it right before the action starts: a frame
  // stepped in between would be counted in firedIn.
  std::uint64_t start = engine::Director::getInstance()->getTotalFrames();
  // Stays 0 if the callback never fires, which no expected frame equals, since counting starts at
  // 1.
  std::uint64_t firedIn = 0;

  std::unique_ptr<CallFunc> callback() {
    // The lambda holds `this`, so the catcher must stay where it is, neither moved nor destroyed,
    // until the action has fired or is gone.
    return CallFunc::create([this] { firedIn = engine::Director::getInstance()->getTotalFrames() - start; });
  }
};

}  // namespace

struct TimingCase {
  const char* what;
  std::vector<float> delays;
  std::uint64_t frame;
};

class SequenceTiming : public testing::TestWithParam<TimingCase> {};

TEST_P(SequenceTiming, CallsBackInTheFrameWhereThePartsAddUp) {
  const TimingCase& c = GetParam();
  kit::Kit kit;
  kit.run(engine::Scene::create());
  FrameCatcher catcher;
  std::vector<std::unique_ptr<engine::Action>> parts;
  // With no delays the loop adds nothing and the callback is the only part, due in frame 1.
  for (float delay : c.delays) parts.push_back(DelayTime::create(delay));
  parts.push_back(catcher.callback());
  kit.scene()->runAction(std::make_unique<Sequence>(std::move(parts)));
  kit.advance(10);
  EXPECT_EQ(catcher.firedIn, c.frame) << c.what;
}

// The expected frames are seconds times 60: 1.5 s + 0.5 s is 2 s, so frame 120. The ten tenths
// guard against rounding, because 0.1f is not exactly a tenth and an error per part could push the
// callback a frame past 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceTiming,
    testing::Values(TimingCase{"nothing before it: the first frame", {}, 1},
                    TimingCase{"1.5 s then 0.5 s", {1.5f, 0.5f}, 120}, TimingCase{"2.5 s", {2.5f}, 150},
                    TimingCase{"ten tenths", {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, 60},
                    TimingCase{"zero-length parts take no time", {0.0f, 1.0f, 0.0f}, 60},
                    TimingCase{"3 s (the splash)", {3.0f}, 180}),
    kit::CaseName());

TEST(Sequence, ADelayThenAFadeCallsBackAtTwoSecondsWithTheFadeComplete) {
  kit::Kit kit;
  kit.run(engine::Scene::create());
  auto label = engine::Node::create();
  label->setOpacity(0);
  kit.scene()->addChild(label);
  bool ended = false;
  label->runAction(
      Sequence::create(DelayTime::create(1.5f), engine::FadeIn::create(0.5f), CallFunc::create([&] { ended = true; })));
  // Ends exactly where the delay does, so the fade has not yet shown anything. The next quarter
  // second lands halfway through the 0.5 s fade, and the last one completes it at 2 s.
  kit.advance(1.5);
  EXPECT_EQ(label->getOpacity(), 0);
  kit.advance(0.25);
  EXPECT_GT(label->getOpacity(), 0);
  EXPECT_LT(label->getOpacity(), 255);
  EXPECT_FALSE(ended);
  kit.advance(0.25);
  EXPECT_TRUE(ended);
  EXPECT_EQ(label->getOpacity(), 255);
}

TEST(Sequence, MovesInARowEndExactlyWhereTheyAddUpTo) {
  kit::Kit kit;
  kit.run(engine::Scene::create());
  auto sign = engine::Node::create();
  sign->setPosition(100, 200);
  kit.scene()->addChild(sign);
  std::vector<std::unique_ptr<engine::Action>> bounce;
  // Each pair goes up 25 and back down, so three pairs take 1.2 s and leave the sign at y 200. The
  // last move adds 0.25 s and 25, which gives 1.45 s and y 225.
  for (int i = 0; i < 3; ++i) {
    bounce.push_back(engine::MoveBy::create(0.2f, Vec2(0, 25)));
    bounce.push_back(engine::MoveBy::create(0.2f, Vec2(0, -25)));
  }
  bounce.push_back(engine::MoveBy::create(0.25f, Vec2(0, 25)));
  sign->runAction(std::make_unique<Sequence>(std::move(bounce)));
  kit.advance(1.45);
  // Compared without a tolerance: a part that drops or overshoots a fraction of its distance would
  // add up over seven moves and show here.
  EXPECT_EQ(sign->getPosition(), Vec2(100, 225));
  EXPECT_EQ(sign->getNumberOfRunningActions(), 0u);
}

TEST(Sequence, ACallBackThatStopsItsOwnSequenceRunsNothingAfterIt) {
  kit::Kit kit;
  kit.run(engine::Scene::create());
  auto node = engine::Node::create();
  kit.scene()->addChild(node);
  std::vector<std::string> calls;
  node->runAction(Sequence::create(CallFunc::create([&] {
                                     calls.push_back("first");
                                     // Stops the sequence from inside one of its own parts. Both
                                     // callbacks take no time, so without a check after the first
                                     // one the second would run in the same frame.
                                     node->stopAllActions();
                                   }),
                                   CallFunc::create([&] { calls.push_back("second"); })));
  kit.advance(1);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST(Sequence, FrameTimesThatAddUpJustShortOfTheLengthStillEndItOnTime) {
  kit::Kit kit;
  kit.run(engine::Scene::create());
  bool ended = false;
  kit.scene()->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([&] { ended = true; })));
  // 0.01f is a little under 0.01, so a hundred of them fall just short of 1 s.
  for (int frame = 0; frame < 100; ++frame) engine::Director::getInstance()->step(0.01f);
  EXPECT_TRUE(ended);
}
