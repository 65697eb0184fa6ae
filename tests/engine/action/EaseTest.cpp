/*
 * Samples a node's scale after each frame of an eased scaling and checks the shape of the curve:
 * it must leave the range between start and end on the way, yet finish exactly on the end value.
 */
#include <gtest/gtest.h>

#include "engine/action/Ease.h"
#include "engine/action/ScaleTo.h"
#include "engine/scene/Scene.h"
#include "tests/kit/Kit.h"

namespace {

// Every frame's scale of a node scaled from `from` to `to` over 0.3 s along the curve.
template <class Ease>
std::vector<float> scalesAlong(float from, float to) {
  kit::Kit kit;
  kit.run(engine::Scene::create());
  auto node = engine::Node::create();
  node->setScale(from);
  kit.scene()->addChild(node);
  node->runAction(Ease::create(engine::ScaleTo::create(0.3f, to)));
  std::vector<float> scales;
  // At 60 frames a second, 18 frames make 0.3 s, so the last sample is the finished scale.
  for (int frame = 0; frame < 18; ++frame) {
    kit.step();
    scales.push_back(node->getScale());
  }
  return scales;
}

}  // namespace

TEST(EaseBackOut, OvershootsTheEndThenSettlesExactlyOnIt) {
  std::vector<float> scales = scalesAlong<engine::EaseBackOut>(0.0f, 1.0f);
  EXPECT_GT(*std::max_element(scales.begin(), scales.end()), 1.05f);
  EXPECT_EQ(scales.back(), 1.0f);
}

TEST(EaseBackIn, PullsBackBeforeTheStartThenEndsExactly) {
  std::vector<float> scales = scalesAlong<engine::EaseBackIn>(1.0f, 0.0f);
  // Scaling runs from 1 down to 0, so pulling back shows as a scale above the starting 1.
  EXPECT_GT(*std::max_element(scales.begin(), scales.end()), 1.05f);
  EXPECT_EQ(scales.back(), 0.0f);
}
