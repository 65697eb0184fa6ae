/*
 * Records the draw commands of one frame and checks which clip commands surround a clipping node's
 * child. Both tests build the same scene through one helper and differ only in whether clipping is
 * switched on. The order of the commands matters, since a clip holds from its push to its pop.
 */
#include "engine/scene/ClippingRectangleNode.h"

#include <gtest/gtest.h>

#include <variant>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/kit/Kit.h"

using engine::Rect;
using Recorder = kit::RecordingRenderer;

namespace {

// One frame of a scene holding a clipping node at (100, 200) with one coloured child.
std::vector<Recorder::Command> drawClipped(kit::Kit& kit, bool clippingEnabled) {
  auto& drawn = kit.recordDraws();
  auto scene = engine::Scene::create();
  auto clip = engine::ClippingRectangleNode::create(Rect(0, 0, 300, 400));
  clip->setPosition(100, 200);
  clip->setClippingEnabled(clippingEnabled);
  clip->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 600, 800));
  scene->addChild(clip);
  kit.run(scene);
  return drawn.lastFrame();
}

}  // namespace

TEST(ClippingRectangleNode, ClipsItsChildrenToItsRegionInWorldSpace) {
  kit::Kit kit;
  auto commands = drawClipped(kit, true);
  // Expects exactly push, rectangle, pop. The pushed region is the node's own (0, 0, 300, 400)
  // moved by its position: (100, 200, 300, 400).
  ASSERT_EQ(commands.size(), 3u);
  const auto* push = std::get_if<Recorder::PushClip>(&commands[0]);
  ASSERT_NE(push, nullptr);
  EXPECT_EQ(push->worldRect, Rect(100, 200, 300, 400));
  EXPECT_TRUE(std::holds_alternative<engine::RectCommand>(commands[1]));
  EXPECT_TRUE(std::holds_alternative<Recorder::PopClip>(commands[2]));
}

TEST(ClippingRectangleNode, WithClippingOffItsChildrenDrawUnclipped) {
  kit::Kit kit;
  auto commands = drawClipped(kit, false);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<engine::RectCommand>(commands[0]));
}
