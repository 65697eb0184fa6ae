/*
 * Drives a vertical scroll view with scripted fingers and a stepped clock, then checks where its
 * content ends up and which events it reported. The fixture builds one view on the running scene,
 * with bounce left alone and the scroll bar and inertia off; tests switch on what they need.
 * Offsets run from kTop, with the top of the content in view, up to 0, with the bottom in view. A
 * listener adds each event to a list in order, so tests can count events or look at the first and
 * last one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <vector>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tests/kit/BlankFrames.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/Kit.h"
#include "tests/kit/Readback.h"

using engine::Rect;
using engine::RefPtr;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;
using Event = engine::ScrollView::EventType;

namespace {

// A 400 × 400 view at (100, 200) on the screen onto 1000 points of content; at rest it
// shows the top of the content, with the container at y = 400 - 1000.
constexpr float kTop = -600.0f;
// Lies inside the view, which spans x 100 to 500 and y 200 to 600 on the screen.
constexpr Vec2 kInView(300, 300);

struct ScrollViewTest : testing::Test {
  void SetUp() override {
    kit.run(engine::Scene::create());
    RefPtr<ScrollView> created = ScrollView::create(Size(400, 400));
    // The scene keeps the view alive once SetUp() drops its reference. The pointer must not be
    // used after a test removes the view.
    view = created.get();
    // Makes the position the view's lower left corner, which the screen coordinates in the tests
    // count on.
    view->setAnchorPoint(Vec2(0, 0));
    view->setPosition(Vec2(100, 200));
    view->setInnerContainerSize(Size(400, 1000));
    view->setScrollBarEnabled(false);
    // With inertia off the content stays where the finger left it, so a drag can be checked for an
    // exact offset. The release tests set it for themselves.
    view->setInertiaScrollEnabled(false);
    view->setEventListener([this](ScrollView*, Event type) { events.push_back(type); });
    kit.scene()->addChild(created);
  }

  float offsetY() const { return view->getContentOffset().y; }
  long count(Event type) const { return std::count(events.begin(), events.end(), type); }

  kit::Kit kit;
  ScrollView* view = nullptr;
  std::vector<Event> events;
};

struct Drag {
  const char* what;
  // Vertical travel in points. Upward is positive and raises the offset, which brings lower
  // content into view.
  float fingerTravel;
  float expectedOffset;
};

struct ScrollViewDrag : ScrollViewTest, testing::WithParamInterface<Drag> {};

TEST_P(ScrollViewDrag, MovesTheContainerWithTheFingerWithinItsLimits) {
  // The 40 points sideways are there to show that a vertical view ignores them.
  kit.drag(kInView, kInView + Vec2(40, GetParam().fingerTravel));
  EXPECT_FLOAT_EQ(offsetY(), GetParam().expectedOffset);
  EXPECT_FLOAT_EQ(view->getContentOffset().x, 0.0f) << "a vertical view never moves sideways";
}

// From -600, a drag of 300 gives -300. A drag of 900 would give 300 and is held at 0, and one of
// -200 would give -800 and is held at -600. Eight points are too few to start a drag at all.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollViewDrag,
                         testing::Values(Drag{"up by 300", 300.0f, kTop + 300.0f},
                                         Drag{"up past the bottom", 900.0f, 0.0f},
                                         Drag{"down past the top", -200.0f, kTop},
                                         Drag{"less than the drag start distance", 8.0f, kTop}),
                         kit::CaseName());

TEST_F(ScrollViewTest, WithBounceTheContentIsPulledPastItsLimitAndSpringsBack) {
  view->setBounceEnabled(true);
  kit.touchDown(kInView);
  // Ten moves of 20 points pull the content 200 points down from its top limit. Following the
  // finger fully would give -800, so the offset must stay between that and -600.
  for (int i = 1; i <= 10; ++i) kit.touchMove(kInView - Vec2(0, 20.0f * i));
  EXPECT_LT(offsetY(), kTop);
  EXPECT_GT(offsetY(), kTop - 200.0f) << "pulled past the limit slower than the finger";
  // The pull is also bounded by a share of the view's height, 400 points times kBounceRoom.
  EXPECT_GE(offsetY(), kTop - 400.0f * ScrollView::kBounceRoom);
  kit.touchUp(kInView - Vec2(0, 200));
  // The extra tenth of a second lets the spring back finish, so the offset is exactly at the limit
  // and the end has been reported.
  kit.advance(ScrollView::kSpringBackSeconds + 0.1);
  EXPECT_FLOAT_EQ(offsetY(), kTop);
  EXPECT_EQ(count(Event::BouncedTop), 1);
  EXPECT_EQ(count(Event::AutoscrollEnded), 1);
}

TEST_F(ScrollViewTest, ContainerMovedNumberedNineFiresOnEveryMoveOfADrag) {
  kit.drag(kInView, kInView + Vec2(0, 300), 10);
  std::vector<int> numbers;
  // Compares the plain number and not the enumerator's name, so moving ContainerMoved within the
  // enum makes this test fail.
  for (Event type : events) numbers.push_back(static_cast<int>(type));
  EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 9), 10);
  EXPECT_EQ(events.front(), Event::ScrollingBegan);
  EXPECT_EQ(events.back(), Event::ScrollingEnded);
}

struct Release {
  const char* what;
  bool inertia;
  bool holdBeforeLifting;
  bool glides;
};

struct ScrollViewRelease : ScrollViewTest, testing::WithParamInterface<Release> {};

TEST_P(ScrollViewRelease, GlidesOnOnlyWhenThrownWithInertiaOn) {
  const Release& c = GetParam();
  view->setInertiaScrollEnabled(c.inertia);
  kit.touchDown(kInView);
  for (int i = 1; i <= 5; ++i) {
    kit.touchMove(kInView + Vec2(0, 30.0f * i));
    // A frame passes after each move, which spreads the 150 points over time and gives the throw a
    // speed.
    kit.step();
  }
  // Holding still for 0.2 s uses up that speed, so the lift must not start a glide even with
  // inertia on.
  if (c.holdBeforeLifting) kit.advance(0.2);
  kit.touchUp(kInView + Vec2(0, 150));
  float released = offsetY();
  kit.advance(0.2);
  if (!c.glides) {
    EXPECT_FLOAT_EQ(offsetY(), released);
    // Without a glide there is no automatic scroll, so the checks below do not apply.
    return;
  }
  EXPECT_GT(offsetY(), released + 30.0f);
  float gliding = offsetY();
  // Three seconds are enough for the glide to run out, after which its end must have been reported
  // exactly once. It may not carry the content past the bottom limit at 0.
  kit.advance(3.0);
  EXPECT_GT(offsetY(), gliding) << "the glide slows down rather than stopping at once";
  EXPECT_LE(offsetY(), 0.0f);
  EXPECT_EQ(count(Event::AutoscrollEnded), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollViewRelease,
                         testing::Values(Release{"thrown with inertia", true, false, true},
                                         Release{"thrown without inertia", false, false, false},
                                         Release{"held still before lifting", true, true, false}),
                         kit::CaseName());

TEST_F(ScrollViewTest, ContentIsDrawnInsideAClipOfTheView) {
  auto& drawn = kit.recordDraws();
  // The layer is as tall as the content and so reaches far beyond the 400 point view; the clip has
  // to cut it down.
  auto tall = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 400, 1000);
  view->getInnerContainer()->addChild(tall);
  kit.step();
  using Recorder = kit::RecordingRenderer;
  const auto& commands = drawn.lastFrame();
  auto push = std::find_if(commands.begin(), commands.end(),
                           [](const Recorder::Command& c) { return std::holds_alternative<Recorder::PushClip>(c); });
  ASSERT_NE(push, commands.end());
  EXPECT_EQ(std::get<Recorder::PushClip>(*push).worldRect, Rect(100, 200, 400, 400));
  // The search starts at the clip's push, so a rectangle drawn before it does not count. If none
  // follows, the result is the end of the list, which is never before the pop, and the check
  // fails.
  auto rect = std::find_if(push, commands.end(),
                           [](const Recorder::Command& c) { return std::holds_alternative<engine::RectCommand>(c); });
  auto pop = std::find_if(push, commands.end(),
                          [](const Recorder::Command& c) { return std::holds_alternative<Recorder::PopClip>(c); });
  EXPECT_LT(rect, pop) << "the content is drawn inside the clip";
}

TEST_F(ScrollViewTest, AContainerSmallerThanTheViewGrowsToItAndShowsItsTop) {
  view->setInnerContainerSize(Size(100, 50));
  // Each side is raised to the view's own, 100 to 400 and 50 to 400. With equal heights the top
  // offset is 400 - 400 = 0, leaving nothing to scroll.
  EXPECT_EQ(view->getInnerContainerSize(), Size(400, 400));
  EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, ATimedScrollEasesToItsEndAndSaysSo) {
  view->scrollToBottom(0.5f);
  kit.advance(0.25);
  // Steady movement would be at -300 after half the time. A higher offset shows that the scroll
  // starts fast and slows down.
  EXPECT_GT(offsetY(), kTop / 2.0f) << "eased: past half way at half time";
  kit.advance(0.25);
  EXPECT_FLOAT_EQ(offsetY(), 0.0f);
  EXPECT_EQ(count(Event::AutoscrollEnded), 1);
  EXPECT_EQ(count(Event::ScrolledToBottom), 1);
}

struct Pinch {
  const char* what;
  float minScale;
  float maxScale;
  float zoom;
};

struct ScrollViewPinch : ScrollViewTest, testing::WithParamInterface<Pinch> {};

TEST_P(ScrollViewPinch, TwoFingersZoomWithinTheLimits) {
  view->setMinScale(GetParam().minScale);
  view->setMaxScale(GetParam().maxScale);
  kit.touchesDown({Vec2(250, 400), Vec2(350, 400)});
  // The fingers go from 100 to 200 points apart around the same midpoint, which asks for a zoom of
  // 2. The limits then leave 2 with a maximum of 3, cut it to 1.5, or hold it at 1 when both
  // limits are 1.
  kit.touchesMove({Vec2(200, 400), Vec2(400, 400)});
  kit.touchesUp({Vec2(200, 400), Vec2(400, 400)});
  EXPECT_FLOAT_EQ(view->getZoomScale(), GetParam().zoom);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollViewPinch,
                         testing::Values(Pinch{"default limits", 1.0f, 1.0f, 1.0f},
                                         Pinch{"wide limits", 0.5f, 3.0f, 2.0f},
                                         Pinch{"capped at the maximum", 0.5f, 1.5f, 1.5f}),
                         kit::CaseName());

struct ScrollViewButtons : ScrollViewTest {
  // A button at `y` in the content, whose top is at 1000.
  engine::Button* addButton(float y) {
    auto button = engine::Button::create("cell.png", "", "", engine::TextureKind::SpriteFrame);
    // At rest a button at y is centred on the screen at y + 200 - 600, so 900 comes out at 500,
    // inside the view, and 500 at 100, below it.
    button->setPosition(Vec2(200, y));
    button->setClickEventListener([this](engine::Widget*) { ++clicks; });
    engine::Button* added = button.get();
    view->getInnerContainer()->addChild(button);
    return added;
  }

  // The frame has to be registered before addButton() asks for it by name; as a member it is there
  // before the test body runs.
  kit::BlankFrames frames{{"cell.png", {100, 100}}};
  int clicks = 0;
};

TEST_F(ScrollViewButtons, ATapOnAButtonInViewClicksIt) {
  kit.tap(addButton(900));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewButtons, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
  engine::Button* button = addButton(900);
  Vec2 start = kit::worldBox(button).getCenter();
  kit.drag(start, start + Vec2(0, 200));
  EXPECT_EQ(clicks, 0);
  // The full 200 points count: the distance needed to start the drag is not taken off.
  EXPECT_FLOAT_EQ(offsetY(), kTop + 200.0f);
  // The button was pressed when the finger went down, and it must let go once the view takes over
  // the drag.
  EXPECT_EQ(button->getPressState(), engine::Widget::PressState::Normal);
}

TEST_F(ScrollViewButtons, AButtonScrolledOutOfTheViewCannotBeTapped) {
  engine::Button* below = addButton(500);
  ASSERT_LT(kit::worldBox(below).getMaxY(), 200.0f) << "the button sits below the view, still on screen";
  // The button's centre is on the screen but outside the view, so the clip must hold for touches
  // as well as for drawing.
  kit.tap(below);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, AnEventCallbackMayRemoveTheViewMidDrag) {
  view->setEventListener([](ScrollView* sender, Event type) {
    if (type == Event::ContainerMoved) sender->removeFromParent();
  });
  // The drag pulls down from the top limit, where the container moves only if it may bounce.
  // Without this the callback would not get its ContainerMoved event.
  view->setBounceEnabled(true);
  kit.drag(kInView, kInView - Vec2(0, 200));
  // Gives any movement still due after the lift the time to run on a view that is gone from the
  // scene.
  kit.advance(1.0);
  EXPECT_EQ(kit.scene()->getChildrenCount(), 0u);
}

}  // namespace
