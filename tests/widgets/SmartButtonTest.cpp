#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/kit/Kit.h"
#include "widgets/SmartButton.h"

using engine::Vec2;

namespace {

// A 100 × 100 button at (320, 480) with one child, counting its listeners' calls by frame.
struct SmartButtonTest : testing::Test {
  void SetUp() override {
    kit.run(engine::Scene::create());
    button = kit.scene()->addChild(SmartButton::create());
    button->setContentSize(engine::Size(100, 100));
    button->setPosition(kCentre);
    child = button->addChild(engine::Node::create());
    button->addLongPressEventOnceListener([this](SmartButton* sender) {
      EXPECT_EQ(sender, button);
      onceFrames.push_back(frame);
    });
    button->addLongPressEventListener([this](SmartButton*) { repeatFrames.push_back(frame); });
  }

  // Plays whole frames, numbering them from the press.
  void play(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      kit.step();
    }
  }

  static constexpr Vec2 kCentre{320, 480};
  kit::Kit kit;
  SmartButton* button = nullptr;
  engine::Node* child = nullptr;
  int frame = 0;
  std::vector<int> onceFrames;
  std::vector<int> repeatFrames;
};

TEST_F(SmartButtonTest, AShortPressCallsNeitherListener) {
  kit.touchDown(kCentre);
  play(54);  // 0.9 s
  kit.touchUp(kCentre);
  play(60);
  EXPECT_TRUE(onceFrames.empty());
  EXPECT_TRUE(repeatFrames.empty());
}

TEST_F(SmartButtonTest, AHeldPressFiresOnceAtTheTriggerTimeThenEveryFrameUntilRelease) {
  kit.touchDown(kCentre);
  EXPECT_FLOAT_EQ(child->getScaleX(), 1.0f + button->getZoomScale()) << "children zoom while pressed";
  play(90);  // 1.5 s
  kit.touchUp(kCentre);
  play(30);
  // Sixty single-precision steps of 1/60 s leave a crumb of the second, so the countdown ends on the 61st
  // frame; the repeats start on the frame after.
  EXPECT_EQ(onceFrames, std::vector<int>{61});
  ASSERT_EQ(repeatFrames.size(), 29u);
  EXPECT_EQ(repeatFrames.front(), 62);
  EXPECT_EQ(repeatFrames.back(), 90);
  EXPECT_FLOAT_EQ(child->getScaleX(), 1.0f);
}

TEST_F(SmartButtonTest, TheTriggerTimeIsTheButtons) {
  button->setLongPressTriggerTime(0.5f);
  kit.touchDown(kCentre);
  play(40);
  EXPECT_EQ(onceFrames, std::vector<int>{30});
}

TEST_F(SmartButtonTest, DisablingAPressedButtonStopsTheRepeatsAndRestoresItsChildren) {
  kit.touchDown(kCentre);
  play(70);
  ASSERT_FALSE(repeatFrames.empty());
  const size_t repeats = repeatFrames.size();
  button->setEnabled(false);
  play(30);
  EXPECT_EQ(repeatFrames.size(), repeats);
  EXPECT_FLOAT_EQ(child->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(child->getScaleY(), 1.0f);
}
}  // namespace
