/*
 * Checks the drawing commands a clipping node produces, without looking at pixels. A recording
 * renderer is switched on before the scene runs, and each test reads the commands of the last
 * frame: the clip pushed and popped around the children, no clip when it is turned off, and
 * subtrees left out while they lie outside the region.
 */
#include <gtest/gtest.h>

#include <variant>

#include "engine/scene/ClippingRectangleNode.h"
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
  // At 600 by 800 the child is larger than the region of 300 by 400, so it reaches past the clip.
  clip->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 600, 800));
  scene->addChild(clip);
  kit.run(scene);
  return drawn.lastFrame();
}

}  // namespace

TEST(ClippingRectangleNode, ClipsItsChildrenToItsRegionInWorldSpace) {
  kit::Kit kit;
  auto commands = drawClipped(kit, true);
  // Push, the child's rectangle, pop: the clip must be taken off again after the children.
  ASSERT_EQ(commands.size(), 3u);
  const auto* push = std::get_if<Recorder::PushClip>(&commands[0]);
  ASSERT_NE(push, nullptr);
  // The region's origin (0, 0) is moved by the node's position (100, 200); its size stays the
  // same.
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

// A child wholly outside the region is not drawn at all, nor is anything under it, unless something under
// it reaches in; one moved in is drawn on the next frame.
TEST(ClippingRectangleNode, SkipsSubtreesWhollyOutsideItsRegionUntilTheyMoveIn) {
  kit::Kit kit;
  auto& drawn = kit.recordDraws();
  auto scene = engine::Scene::create();
  auto* clip = scene->addChild(engine::ClippingRectangleNode::create(Rect(0, 0, 300, 400)));
  clip->setPosition(100, 200);
  auto* outside = clip->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 50, 50));
  // In the clip's coordinates it covers y from 500 to 550, past the region's upper end at 400.
  outside->setPosition(0, 500);
  auto* emptyOutside = clip->addChild(engine::Node::create());
  emptyOutside->setPosition(-200, 0);
  // The parent lies at x -200, but -200 + 210 puts this child at (10, 10), inside the region.
  // Skipping by the parent's place alone would lose it.
  emptyOutside->addChild(engine::LayerColor::create(engine::Color4B(0, 255, 0, 255), 50, 50))->setPosition(210, 10);
  kit.run(scene);
  auto rects = [&] {
    std::vector<engine::Color4B> colours;
    for (const auto& command : drawn.lastFrame()) {
      if (const auto* rect = std::get_if<engine::RectCommand>(&command)) colours.push_back(rect->color);
    }
    return colours;
  };
  EXPECT_EQ(rects(), std::vector<engine::Color4B>{engine::Color4B(0, 255, 0, 255)});
  // Now y runs from 360 to 410, so the part below 400 is inside, and a partial overlap is enough
  // to be drawn. It comes first because it was added first.
  outside->setPosition(0, 360);
  kit.step();
  EXPECT_EQ(rects(), (std::vector<engine::Color4B>{engine::Color4B(255, 0, 0, 255), engine::Color4B(0, 255, 0, 255)}));
}
