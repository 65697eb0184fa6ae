/*
 * Checks how a view works out its visible area from a frame size, a design size and a policy, and
 * how it maps points between frame pixels and design points. The views are used on their own, with
 * no director or running scene.
 */
#include <gtest/gtest.h>

#include "engine/director/GLView.h"
#include "tests/kit/CaseName.h"

using engine::GLView;
using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;

struct PolicyCase {
  const char* what;
  Size frame;
  ResolutionPolicy policy;
  Size visible;
  // When true, the frame size arrives last, so the visible area has to be worked out again and not
  // only when the design is set.
  bool frameAfterDesign = false;
};

class GLViewPolicy : public testing::TestWithParam<PolicyCase> {};

TEST_P(GLViewPolicy, KeepsOneDesignSideAndTakesTheOtherFromTheFrameShape) {
  const PolicyCase& c = GetParam();
  auto view = GLView::create("test");
  if (!c.frameAfterDesign) view->setFrameSize(c.frame);
  view->setDesignResolutionSize(640, 960, c.policy);
  if (c.frameAfterDesign) view->setFrameSize(c.frame);
  // The side named by the policy keeps its design length and the other follows the frame shape.
  // For 768 x 1024 with fixed height that is 960 * 768 / 1024 = 720 wide.
  EXPECT_FLOAT_EQ(view->getVisibleSize().width, c.visible.width) << c.what;
  EXPECT_FLOAT_EQ(view->getVisibleSize().height, c.visible.height) << c.what;
  EXPECT_EQ(view->getVisibleOrigin(), Vec2(0, 0)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GLViewPolicy,
    testing::Values(
        PolicyCase{"tall phone 1080 x 1920, fixed width",
                   {1080, 1920},
                   ResolutionPolicy::FixedWidth,
                   {640, 1920.0f * 640.0f / 1080.0f}},
        PolicyCase{"tablet 768 x 1024, fixed height", {768, 1024}, ResolutionPolicy::FixedHeight, {720, 960}},
        PolicyCase{"the design shape itself", {640, 960}, ResolutionPolicy::FixedWidth, {640, 960}},
        PolicyCase{"a frame set after the design", {1536, 2048}, ResolutionPolicy::FixedHeight, {720, 960}, true}),
    kit::CaseName());

TEST(GLView, FramePixelsFromTheTopMapToDesignPointsFromTheBottomAndBack) {
  auto view = GLView::create("test");
  view->setFrameSize(Size(1080, 1920));
  view->setDesignResolutionSize(640, 960, ResolutionPolicy::FixedWidth);
  Vec2 topLeftPixel(0, 0);
  EXPECT_FLOAT_EQ(view->toDesignPoint(topLeftPixel).y, view->getVisibleSize().height);
  // The middle of the bottom edge: 540 * 640 / 1080 = 320 across, and y is 0 because design points
  // count upwards.
  Vec2 point = view->toDesignPoint(Vec2(540, 1920));
  EXPECT_FLOAT_EQ(point.x, 320);
  EXPECT_FLOAT_EQ(point.y, 0);
  Vec2 back = view->toFramePixel(view->toDesignPoint(Vec2(123, 456)));
  EXPECT_FLOAT_EQ(back.x, 123);
  EXPECT_FLOAT_EQ(back.y, 456);
}

TEST(GLView, DensityStartsAtTheDefaultAndIgnoresValuesOfZeroOrBelow) {
  auto view = GLView::create("test");
  EXPECT_FLOAT_EQ(view->getDpi(), GLView::kDefaultDpi);
  view->setDpi(320.0f);
  view->setDpi(0.0f);
  view->setDpi(-1.0f);
  // The refused values come after a good one, so this shows that they leave the last value and do
  // not bring back the default.
  EXPECT_FLOAT_EQ(view->getDpi(), 320.0f);
}
