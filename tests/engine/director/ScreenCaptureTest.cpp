/*
 * Checks that a screen capture answers through its callback once, when a frame has been drawn, and
 * tells whether the file was saved. One test draws offscreen and reads the PNG back; the other
 * makes the capture fail in two ways.
 */
#include "engine/director/ScreenCapture.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/director/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/kit/Kit.h"
#include "tests/kit/PictureFiles.h"

namespace {

struct Answer {
  int calls = 0;
  bool succeeded = false;
  std::string path;
};

// The callback keeps a reference, so the answer has to outlive the frame that delivers it.
engine::Renderer::CaptureCallback into(Answer& answer) {
  return [&answer](bool succeeded, const std::string& path) {
    ++answer.calls;
    answer.succeeded = succeeded;
    answer.path = path;
  };
}

// A scene whose lower left quarter is red.
engine::RefPtr<engine::Scene> redCorner() {
  auto scene = engine::Scene::create();
  scene->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 320, 480));
  return scene;
}

}  // namespace

TEST(ScreenCapture, SavesTheNextFrameAsAPngOfTheFrameSizeInTheWritableFolder) {
  kit::Kit kit(engine::Size(320, 480));
  engine::Director::getInstance()->setRenderer(engine::SdlRenderer::createOffscreen(320, 480));
  kit.run(redCorner());

  Answer answer;
  engine::captureScreen(into(answer), "screenshot.png");
  EXPECT_EQ(answer.calls, 0) << "the answer comes when the frame has been drawn";
  kit.step();
  ASSERT_EQ(answer.calls, 1);
  EXPECT_TRUE(answer.succeeded);
  EXPECT_EQ(answer.path, kit.dataFolder().file("screenshot.png"));

  std::shared_ptr<engine::PictureData> saved = kit::readPngFile(answer.path);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->getWidth(), 320);
  EXPECT_EQ(saved->getHeight(), 480);
  // Picture rows count from the top, so the red quarter covers x 0 to 159 and y 240 to 479. This
  // pixel lies inside it, and the next one is in the opposite corner.
  EXPECT_EQ(saved->pixelAt(40, 440), engine::Color4B(255, 0, 0, 255));
  EXPECT_EQ(saved->pixelAt(280, 40), engine::Color4B(0, 0, 0, 255));
  kit.step();
  EXPECT_EQ(answer.calls, 1) << "one capture, one answer";
}

TEST(ScreenCapture, FailsWhenTheFileCannotBeWrittenOrTheRendererHasNoPixels) {
  kit::Kit kit;
  kit.run(redCorner());
  Answer fromNull;
  engine::captureScreen(into(fromNull), "screenshot.png");
  EXPECT_EQ(fromNull.calls, 0);
  kit.step();
  EXPECT_EQ(fromNull.calls, 1);
  EXPECT_FALSE(fromNull.succeeded) << "the null renderer has no pixels";

  // This renderer does have pixels, so the missing folder is the only reason left to fail.
  engine::Director::getInstance()->setRenderer(engine::SdlRenderer::createOffscreen(640, 960));
  Answer unwritable;
  engine::captureScreen(into(unwritable), "no-such-folder/screenshot.png");
  // Cleared so that the count below covers just the line logged for this failure.
  kit.clearLog();
  kit.step();
  EXPECT_EQ(unwritable.calls, 1);
  EXPECT_FALSE(unwritable.succeeded);
  EXPECT_EQ(kit.logLines().size(), 1u);
}
