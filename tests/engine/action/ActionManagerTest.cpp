/*
 * Runs actions on nodes in a live scene and checks when they progress, wait, stop or outlast their
 * node. The fixture starts an empty scene before each test; a test then attaches nodes, gives them
 * actions and moves time on with kit.step() for one frame or kit.advance() for a span of seconds.
 * Positions, visibility and child counts are read between those calls, so the expected values
 * follow from the game time that has passed.
 */
#include <gtest/gtest.h>

#include "engine/action/ActionManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Move.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/action/Visibility.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "tests/kit/Kit.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::Node;
using engine::Sequence;
using engine::Vec2;

namespace {

struct ActionManagerTest : testing::Test {
  void SetUp() override { kit.run(engine::Scene::create()); }

  // The pointer owns nothing: once the local reference is gone, the scene's child list keeps the
  // node alive. A test that takes the node out and still needs it must hold its own reference
  // first.
  Node* addNode() {
    auto node = Node::create();
    kit.scene()->addChild(node);
    return node.get();
  }

  kit::Kit kit;
};

}  // namespace

TEST_F(ActionManagerTest, ActionsWaitWhileTheirNodeIsOffTheRunningSceneAndGoOnWhenItIsBack) {
  Node* node = addNode();
  engine::RefPtr<Node> holder(node);
  node->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
  kit.advance(0.5);
  // Passing false detaches the node without cleanup, so its half-finished move is kept. The holder
  // above keeps the node alive meanwhile.
  node->removeFromParent(false);
  kit.advance(5);
  // Half of the one-second move covers 30 of 60 units; the five seconds spent outside the scene
  // add nothing.
  EXPECT_EQ(node->getPosition(), Vec2(30, 0));
  kit.scene()->addChild(holder);
  kit.advance(0.5);
  EXPECT_EQ(node->getPosition(), Vec2(60, 0));
}

TEST_F(ActionManagerTest, ActionsOnANodeNotYetInTheSceneStartWhenItEnters) {
  auto node = Node::create();
  node->runAction(engine::MoveBy::create(0.5f, Vec2(0, 10)));
  kit.advance(1);
  EXPECT_EQ(node->getPosition(), Vec2(0, 0));
  kit.scene()->addChild(node);
  kit.advance(0.5);
  EXPECT_EQ(node->getPosition(), Vec2(0, 10));
}

TEST_F(ActionManagerTest, StoppingByTagLeavesTheOtherActions) {
  Node* node = addNode();
  node->runAction(engine::RepeatForever::create(DelayTime::create(1)))->setTag(7);
  node->runAction(engine::RepeatForever::create(DelayTime::create(1)))->setTag(8);
  ASSERT_NE(node->getActionByTag(7), nullptr);
  node->stopActionByTag(7);
  EXPECT_EQ(node->getActionByTag(7), nullptr);
  EXPECT_NE(node->getActionByTag(8), nullptr);
  node->stopAllActions();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ACallBackMayRemoveItsNodeFromTheTreeAndFreeIt) {
  Node* node = addNode();
  bool after = false;
  // The callback captures a bare pointer, so removing the node may free it while its own sequence
  // is still running.
  node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([node] { node->removeFromParent(); }),
                                   CallFunc::create([&] { after = true; })));
  // This delay is equally long, so both removals fall due together, and this one also removes the
  // node whose action is calling it.
  addNode()->runAction(
      Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { kit.scene()->removeAllChildren(); })));
  kit.advance(1);
  EXPECT_EQ(kit.scene()->getChildrenCount(), 0u);
  EXPECT_FALSE(after) << "removing with cleanup stops the rest of the sequence";
}

TEST_F(ActionManagerTest, RemoveSelfTakesTheNodeOutAndHideShowToggleIt) {
  Node* popup = addNode();
  Node* banner = addNode();
  banner->setVisible(false);
  banner->runAction(Sequence::create(DelayTime::create(0.2f), engine::Show::create()));
  popup->runAction(Sequence::create(engine::Hide::create(), DelayTime::create(0.3f), engine::RemoveSelf::create()));
  kit.step();
  EXPECT_FALSE(popup->isVisible());
  kit.advance(0.3);
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(kit.scene()->getChildrenCount(), 1u);
}

TEST_F(ActionManagerTest, AnActionStartedFromACallBackStartsInTheNextFrame) {
  Node* node = addNode();
  // The inner move lasts exactly one frame. Had it started in the frame of the callback, the node
  // could already have moved after the first step.
  node->runAction(CallFunc::create([node] { node->runAction(engine::MoveBy::create(1.0f / 60.0f, Vec2(1, 0))); }));
  kit.step();
  EXPECT_EQ(node->getPosition(), Vec2(0, 0));
  kit.step();
  EXPECT_EQ(node->getPosition(), Vec2(1, 0));
}
