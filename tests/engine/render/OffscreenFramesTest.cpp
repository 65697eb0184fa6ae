/*
 * Runs frames through the director without a window and checks the PNG that is left. One test lets
 * a fade finish, then examines the picture's size, a middle pixel and the director's frame total.
 * The other covers two cases in which the call returns false and no picture can be read.
 */
#include <gtest/gtest.h>

#include "engine/action/Fade.h"
#include "engine/director/Director.h"
#include "engine/render/OffscreenFrames.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/kit/Kit.h"
#include "tests/kit/PictureFiles.h"

TEST(OffscreenFrames, DrawsTheFramesWithoutADisplayAndSavesTheLastOne) {
  kit::Kit kit(engine::Size(320, 480));
  auto scene = engine::Scene::create();
  auto veil = engine::LayerColor::create(engine::Color4B(0, 255, 0, 255), 640, 960);
  scene->addChild(veil);
  kit.run(scene);
  // Faded out over ten frames: only the last frame is black.
  veil->runAction(engine::FadeOut::create(10 * kit::Kit::kFrameSeconds));

  std::string png = kit.dataFolder().file("last.png");
  ASSERT_TRUE(engine::renderFramesToPng(12, png));
  std::shared_ptr<engine::PictureData> saved = kit::readPngFile(png);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->getWidth(), 320);
  EXPECT_EQ(saved->getHeight(), 480);
  EXPECT_EQ(saved->pixelAt(160, 240), engine::Color4B(0, 0, 0, 255));
  // One frame comes from running the scene and twelve from the call: 1 + 12 = 13.
  EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), 13u);
}

TEST(OffscreenFrames, WritesNothingWhenNoFrameIsDrawn) {
  kit::Kit kit;
  std::string png = kit.dataFolder().file("last.png");
  EXPECT_FALSE(engine::renderFramesToPng(5, png)) << "no scene runs, so the director is not animating";
  kit.run(engine::Scene::create());
  EXPECT_FALSE(engine::renderFramesToPng(0, png));
  EXPECT_EQ(kit.logLines().size(), 2u);
  EXPECT_FALSE(kit::readPngFile(png));
}
