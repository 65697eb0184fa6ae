/*
 * Checks a plain coloured layer in two ways: its geometry is read straight from the node, and its
 * drawing from the commands recorded while a scene runs.
 */
#include <gtest/gtest.h>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/kit/Kit.h"

using engine::Color4B;
using engine::Vec2;

TEST(LayerColor, FillsTheDesignAreaFromItsPositionIgnoringTheAnchor) {
  kit::Kit kit({1080, 1920});
  auto layer = engine::LayerColor::create(Color4B(255, 255, 255, 255));
  layer->setPosition(10, 0);
  EXPECT_EQ(layer->getContentSize(), kit.view().getVisibleSize());
  // A non-zero anchor that counted would shift the origin away from (10, 0) by that share of the
  // size.
  EXPECT_EQ(layer->getBoundingBox().origin, Vec2(10, 0));
}

TEST(LayerColor, DrawsItsRectangleInItsDisplayedColourAndOpacity) {
  kit::Kit kit;
  auto& drawn = kit.recordDraws();
  auto scene = engine::Scene::create();
  auto parent = engine::Node::create();
  parent->setCascadeOpacityEnabled(true);
  parent->setOpacity(51);
  parent->setPosition(5, 6);
  parent->addChild(engine::LayerColor::create(Color4B(0, 0, 0, 255), 200, 100));
  scene->addChild(parent);
  kit.run(scene);
  auto rects = drawn.lastOfKind<engine::RectCommand>();
  ASSERT_EQ(rects.size(), 1u);
  // The alpha is 255 × 51 / 255 = 51, passed down by the cascading parent.
  EXPECT_EQ(rects[0].color, Color4B(0, 0, 0, 51));
  EXPECT_EQ(rects[0].size, engine::Size(200, 100));
  EXPECT_EQ(rects[0].transform.apply(Vec2(0, 0)), Vec2(5, 6));
}
