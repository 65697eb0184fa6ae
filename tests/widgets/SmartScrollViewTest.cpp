/*
 * Plays touches on a SmartScrollView and checks the offset, scale and touch count that result. The
 * fixture puts one view in a scene, and dragBy() feeds it a finger's moves with a frame after
 * each, so both touch handling and per-frame motion run as in play. Expected offsets are exact, so
 * they pin the drag threshold, the resistance past the limits and the slowing of the glide.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/director/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/Kit.h"
#include "widgets/SmartScrollView.h"

using engine::Size;
using engine::Vec2;

namespace {

// Shows how many touches the view follows.
class TrackingView : public SmartScrollView {
 public:
  size_t tracked() const { return touches_.size(); }
};

// A 200 × 200 view at (100, 100) on the screen onto a 300 × 400 container.
struct SmartScrollViewTest : testing::Test {
  void SetUp() override {
    kit.run(engine::Scene::create());
    engine::RefPtr<TrackingView> created = engine::createNode<TrackingView>();
    engine::RefPtr<engine::Node> content = engine::Node::create();
    content->setContentSize(Size(300, 400));
    // Raw pointers serve the tests because the view keeps the container and the scene keeps the
    // view after the local references go.
    container = content.get();
    created->initWithViewSize(Size(200, 200), content);
    view = kit.scene()->addChild(created);
    // With the anchor at its corner, the view covers 100 to 300 on both axes, so kStart lands
    // inside it.
    view->setAnchorPoint(Vec2(0, 0));
    view->setPosition(Vec2(100, 100));
  }

  Vec2 offset() const { return view->getContentOffset(); }
  // A finger down at (150, 150), inside the view, moved by each step in turn with a frame after each.
  void dragBy(const std::vector<Vec2>& steps, bool lift = true) {
    Vec2 at = kStart;
    kit.touchDown(at);
    for (const Vec2& step : steps) {
      at = at + step;
      kit.touchMove(at);
      kit.step();
    }
    // Without the lift the finger stays down at its last point, so a test can send more moves;
    // with it, the glide begins on the next frame.
    if (lift) kit.touchUp(at);
  }

  static constexpr Vec2 kStart{150, 150};
  kit::Kit kit;
  TrackingView* view = nullptr;
  engine::Node* container = nullptr;
};

TEST_F(SmartScrollViewTest, StartsWithBothDirectionsBounceAndZoomLimits) {
  EXPECT_EQ(view->getDirection(), engine::ScrollView::Direction::Both);
  EXPECT_TRUE(view->isBounceEnabled());
  EXPECT_TRUE(view->isClippingEnabled());
  EXPECT_EQ(offset(), Vec2(0, 0));
  EXPECT_FLOAT_EQ(view->getMinScale(), 0.5f);
  EXPECT_FLOAT_EQ(view->getMaxScale(), 1.5f);
  EXPECT_EQ(view->getInnerContainer(), container);

  // Created without arguments, the view supplies its own size and container.
  engine::RefPtr<SmartScrollView> own = SmartScrollView::create();
  EXPECT_EQ(own->getViewSize(), Size(200, 200));
  ASSERT_NE(own->getInnerContainer(), nullptr);
  EXPECT_EQ(own->getInnerContainer()->getAnchorPoint(), Vec2(0, 0));
  EXPECT_FALSE(own->getInnerContainer()->isIgnoreAnchorPointForPosition());
}

struct LimitCase {
  const char* what;
  float scale;
  Vec2 max;
  Vec2 min;
};

struct SmartScrollViewLimits : SmartScrollViewTest, testing::WithParamInterface<LimitCase> {};

// Scaling by 2 about the centre of the 300 × 400 container pushes its left edge out by 150 and its
// bottom by 200, which gives the maximum. The minimum x is 200 - 600 + 150 = -250. At half scale
// the container is narrower than the view, so the minimum x, -25, lies above the maximum, -75.
TEST_P(SmartScrollViewLimits, FollowTheContainerScaledAboutItsCentre) {
  container->setScale(GetParam().scale);
  EXPECT_EQ(view->maxContainerOffset(), GetParam().max);
  EXPECT_EQ(view->minContainerOffset(), GetParam().min);
}

INSTANTIATE_TEST_SUITE_P(Cases, SmartScrollViewLimits,
                         testing::Values(LimitCase{"unscaled", 1.0f, {0, 0}, {-100, -200}},
                                         LimitCase{"scaled by 2", 2.0f, {150, 200}, {-250, -400}},
                                         LimitCase{"scaled by half", 0.5f, {-75, -100}, {-25, -100}}),
                         kit::CaseName());

TEST_F(SmartScrollViewTest, AFirstMoveUnderTheThresholdDoesNothingAndTheOneThatStartsTheDragOnlyMarksIt) {
  // 160 dpi and one pixel per point: the threshold is 7 points.
  dragBy({{-5, 0}}, false);
  EXPECT_FALSE(view->isTouchMoved());
  // The distance counts from the touch-down point: 8 points in all pass the threshold of 7, though
  // this move adds only 3.
  kit.touchMove(kStart + Vec2(-8, 0));
  EXPECT_TRUE(view->isTouchMoved());
  EXPECT_EQ(offset(), Vec2(0, 0)) << "the starting move is not applied";
  kit.touchMove(kStart + Vec2(-28, -10));
  EXPECT_EQ(offset(), Vec2(-20, -10));
}

TEST_F(SmartScrollViewTest, TheThresholdIsInInchesOfTheScreen) {
  kit.view().setDpi(320.0f);
  // At twice the density the threshold doubles to 14 points, so 10 stays under it and 15 passes.
  dragBy({{-10, 0}}, false);
  EXPECT_FALSE(view->isTouchMoved()) << "10 points at 320 dpi are under a sixteenth of an inch";
  kit.touchMove(kStart + Vec2(-15, 0));
  EXPECT_TRUE(view->isTouchMoved());
}

TEST_F(SmartScrollViewTest, PastItsLimitsBothWaysTheVerticalHoldsAndTheHorizontalResists) {
  container->setScale(2.0f);
  view->setContentOffset(Vec2(160, 210));  // beyond both maxima (150, 200)
  // The first step only starts the drag. Horizontally the next two count for 0.35 of their length,
  // +3.5 and -7, even when heading back; vertically neither is applied.
  dragBy({{10, 0}, {10, 10}, {-20, -20}}, false);
  EXPECT_EQ(offset(), Vec2(160 + 3.5f - 7.0f, 210));
}

TEST_F(SmartScrollViewTest, VerticallyOnlyPastTheLimitTheDragResists) {
  view->setDirection(engine::ScrollView::Direction::Vertical);
  view->setContentOffset(Vec2(0, 20));  // above the maximum 0
  // The second step moves 20 × 0.35 = 7 up, and its sideways 5 is ignored.
  dragBy({{0, 10}, {5, 20}}, false);
  EXPECT_EQ(offset(), Vec2(0, 27));
}

TEST_F(SmartScrollViewTest, AfterReleaseItGlidesSlowingEachFrameThenSettlesInsideTheLimits) {
  dragBy({{0, -10}, {0, -20}});
  ASSERT_EQ(offset(), Vec2(0, -20));
  // The last drag step, 20 points, carries on in the first frame; the next frame moves 19, a
  // twentieth less.
  kit.step();
  EXPECT_EQ(offset(), Vec2(0, -40));
  kit.step();
  EXPECT_EQ(offset(), Vec2(0, -59));
  kit.advance(2.0);
  EXPECT_EQ(offset(), Vec2(0, -200)) << "the glide went past the bottom limit and sprang back";
}

TEST_F(SmartScrollViewTest, TwoFingersZoomByTheChangeOfTheirDistance) {
  kit.touchesDown({Vec2(150, 150), Vec2(250, 150)});
  // The distance grows from 100 to 120, a scale of 1.2. The next move, to 200, would make it 2.0
  // without the limit.
  kit.touchesMove({Vec2(140, 150), Vec2(260, 150)});
  EXPECT_FLOAT_EQ(view->getZoomScale(), 1.2f);
  kit.touchesMove({Vec2(100, 150), Vec2(300, 150)});
  EXPECT_FLOAT_EQ(view->getZoomScale(), 1.5f) << "held at the maximum";
}

TEST_F(SmartScrollViewTest, NoMoreFingersAreFollowedThanTheEngineTracks) {
  std::vector<Vec2> fingers;
  for (int i = 0; i < engine::EventDispatcher::kMaxTouches + 2; ++i) fingers.push_back(Vec2(110.0f + 10.0f * i, 150));
  // A finger off the view would go untracked for that reason and hide whether the cap works.
  ASSERT_LT(fingers.back().x, 300.0f) << "every finger lands on the view";
  kit.touchesDown(fingers);
  EXPECT_EQ(view->tracked(), static_cast<size_t>(engine::EventDispatcher::kMaxTouches));
  // Lifts the two surplus fingers too, which the view never followed; the count must still come
  // down to 0.
  kit.touchesUp(fingers);
  EXPECT_EQ(view->tracked(), 0u);
}
}  // namespace
