/*
 * Checks per-frame updates and interval callbacks of nodes in a running scene, with time moved on
 * in fixed frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Scene.h"
#include "tests/kit/Kit.h"

using engine::Node;
using engine::RefPtr;

namespace {

class Ticker : public Node {
 public:
  void update(float dt) override { ticks.push_back(dt); }
  std::vector<float> ticks;
};

struct SchedulerTest : testing::Test {
  void SetUp() override { kit.run(engine::Scene::create()); }

  RefPtr<Node> addNode() {
    auto node = Node::create();
    kit.scene()->addChild(node);
    return node;
  }

  kit::Kit kit;
};

}  // namespace

TEST_F(SchedulerTest, UpdateRunsEveryFrameWithTheFrameTimeUntilUnscheduled) {
  auto ticker = engine::createNode<Ticker>();
  kit.scene()->addChild(ticker);
  ticker->scheduleUpdate();
  kit.advance(0.5);
  ticker->unscheduleUpdate();
  kit.advance(0.5);
  // The first half second gives 30 frames; the one after unscheduling adds none.
  EXPECT_EQ(ticker->ticks, std::vector<float>(30, kit::Kit::kFrameSeconds));
}

TEST_F(SchedulerTest, AnIntervalCallbackFiresOncePerIntervalOnTheFrameItIsReached) {
  auto node = addNode();
  std::vector<std::uint64_t> frames;
  node->schedule([&](float) { frames.push_back(engine::Director::getInstance()->getTotalFrames()); }, 1.0f, "check");
  auto start = engine::Director::getInstance()->getTotalFrames();
  kit.advance(3);
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{start + 60, start + 120, start + 180}));
}

TEST_F(SchedulerTest, TimeDoesNotCountWhileTheNodeIsOffTheRunningScene) {
  auto node = addNode();
  int calls = 0;
  node->schedule([&](float) { ++calls; }, 1.0f, "check");
  kit.advance(0.5);
  // With false the callback stays scheduled, and so does the half second already counted: another
  // half second after the return completes the interval.
  node->removeFromParent(false);
  kit.advance(10);
  EXPECT_EQ(calls, 0);
  kit.scene()->addChild(node);
  kit.advance(0.5);
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, ACallbackMayUnscheduleItselfOrReplaceItsOwnKey) {
  auto node = addNode();
  std::vector<int> calls;
  node->schedule(
      [&](float) {
        calls.push_back(1);
        // Replaces the callback that is running at this moment under its own key. The new one
        // starts in the next frame, not in this one.
        node->schedule([&](float) { calls.push_back(2); }, 0.0f, "tick");
      },
      0.0f, "tick");
  node->schedule(
      [&](float) {
        calls.push_back(3);
        node->unschedule("once");
      },
      0.0f, "once");
  kit.advance(3.0 / 60.0);
  // The first frame gives 1 and 3 in the order they were scheduled; the second and third frames
  // give 2 each, since the other callback has removed itself.
  EXPECT_EQ(calls, (std::vector<int>{1, 3, 2, 2}));
  EXPECT_FALSE(node->isScheduled("once"));
}
