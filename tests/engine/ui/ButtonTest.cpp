/*
 * Checks a button by sending touches to a running scene and reading back its hooks, clicks,
 * phases, shown picture and scale. The fixture places each button at one known point and counts
 * clicks through a listener, so a test can press there, or lift at a point outside. Picture and
 * zoom rules are tables run on the same fixture. The last tests cover overlapping buttons, removal
 * during a press, and a click handler that takes its own button and scene away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "tests/kit/BlankFrames.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/Kit.h"
#include "tests/kit/UiReadback.h"

using engine::Button;
using engine::RefPtr;
using engine::Size;
using engine::TextureKind;
using engine::Vec2;
using engine::Widget;

namespace {

// A button that notes each press-state hook as it runs.
class HookedButton : public Button {
 public:
  explicit HookedButton(std::vector<std::string>* hooks) : hooks_(hooks) {}

 protected:
  void onPressStateChangedToNormal() override {
    // Each override calls the base first, so the button still changes its look, and a note is
    // added only once that is done.
    Button::onPressStateChangedToNormal();
    hooks_->push_back("normal");
  }
  void onPressStateChangedToPressed() override {
    Button::onPressStateChangedToPressed();
    hooks_->push_back("pressed");
  }
  void onPressStateChangedToDisabled() override {
    Button::onPressStateChangedToDisabled();
    hooks_->push_back("disabled");
  }

 private:
  std::vector<std::string>* hooks_;
};

constexpr Vec2 kCentre(320, 480);

struct ButtonTest : testing::Test {
  void SetUp() override { kit.run(engine::Scene::create()); }

  // Returns the concrete type, so callers keep access to HookedButton. The raw pointer is read
  // before the move hands the reference to the scene, which owns the button from then on.
  template <class T = Button>
  T* add(RefPtr<T> button) {
    button->setPosition(kCentre);
    button->setClickEventListener([this](Widget*) { ++clicks; });
    T* added = button.get();
    kit.scene()->addChild(std::move(button));
    return added;
  }

  Button* addButton(const char* pressed = "btn_on.png", const char* disabled = "btn_none.png") {
    return add(Button::create("btn_off.png", pressed, disabled, TextureKind::SpriteFrame));
  }

  HookedButton* addHookedButton() {
    RefPtr<HookedButton> button = engine::createNode<HookedButton>(&hooks);
    // createNode only passes the hook list on, so the pictures have to be loaded separately here.
    button->loadTextures("btn_off.png", "btn_on.png", "btn_none.png", TextureKind::SpriteFrame);
    return add(button);
  }

  kit::Kit kit;
  kit::BlankFrames frames{
      {"btn_off.png", {200, 90}}, {"btn_on.png", {200, 90}}, {"btn_none.png", {200, 90}}, {"none.png", {1, 1}}};
  std::vector<std::string> hooks;
  int clicks = 0;
};

TEST_F(ButtonTest, ATapPressesAndReleasesThroughTheHooksAndClicks) {
  addHookedButton();
  kit.touchDown(kCentre);
  kit.touchUp(kCentre);
  EXPECT_EQ(hooks, (std::vector<std::string>{"pressed", "normal"}));
  EXPECT_EQ(clicks, 1);
}

// No "normal" appears between "pressed" and "disabled": disabling replaces the press directly. The
// lift arrives while the button is disabled and must change nothing, so "normal" comes only from
// enabling it again.
TEST_F(ButtonTest, DisablingWhilePressedGoesStraightToDisabledAndTheReleaseDoesNotClick) {
  HookedButton* button = addHookedButton();
  kit.touchDown(kCentre);
  button->setEnabled(false);
  kit.touchUp(kCentre);
  button->setEnabled(true);
  EXPECT_EQ(hooks, (std::vector<std::string>{"pressed", "disabled", "normal"}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, SlidingOffReleasesThePressAndSlidingBackPressesAgain) {
  addHookedButton();
  kit.touchDown(kCentre);
  kit.touchMove(Vec2(320, 800));
  kit.touchMove(kCentre);
  // The lift jumps outside with no move before it, so the lift itself must end the press and see
  // that the point is off the button.
  kit.touchUp(Vec2(320, 800));
  EXPECT_EQ(hooks, (std::vector<std::string>{"pressed", "normal", "pressed", "normal"}));
  EXPECT_EQ(clicks, 0);
}

// The tap gives Began and Ended. The drag of two steps gives Began, two Moved and, as it ends
// outside, Cancelled in place of Ended. Moves are still reported after the finger has left the
// button.
TEST_F(ButtonTest, ReportsEveryPhaseOfATouchAndALiftOutsideAsCancelled) {
  Button* button = addButton();
  std::vector<Widget::TouchEventType> phases;
  button->setTouchEventListener([&phases](Widget*, Widget::TouchEventType type) { phases.push_back(type); });
  kit.tap(kCentre);
  kit.drag(kCentre, Vec2(320, 800), 2);
  using Type = Widget::TouchEventType;
  EXPECT_EQ(phases,
            (std::vector<Type>{Type::Began, Type::Ended, Type::Began, Type::Moved, Type::Moved, Type::Cancelled}));
}

struct Picture {
  const char* what;
  const char* pressedPicture;
  const char* disabledPicture;
  bool press;
  bool enabled;
  // Name of the picture expected on screen, which is the normal one when a state has none of its
  // own.
  const char* shown;
};

// Adds the parameter to the existing fixture, so the table tests share its scene, frames and
// helpers.
struct ButtonPicture : ButtonTest, testing::WithParamInterface<Picture> {};

TEST_P(ButtonPicture, FollowsThePressState) {
  const Picture& c = GetParam();
  Button* button = addButton(c.pressedPicture, c.disabledPicture);
  // The state is set before the touch, so a disabled row never goes through a press.
  button->setEnabled(c.enabled);
  if (c.press) kit.touchDown(kCentre);
  EXPECT_EQ(kit::shownPictureName(button), c.shown);
  EXPECT_EQ(kit::isEnabled(button), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonPicture,
    testing::Values(Picture{"normal", "btn_on.png", "btn_none.png", false, true, "btn_off.png"},
                    Picture{"pressed", "btn_on.png", "btn_none.png", true, true, "btn_on.png"},
                    Picture{"disabled tab", "btn_on.png", "btn_none.png", false, false, "btn_none.png"},
                    Picture{"pressed without a pressed picture", "", "", true, true, "btn_off.png"},
                    Picture{"disabled without a disabled picture", "btn_on.png", "", false, false, "btn_off.png"}),
    kit::CaseName());

struct Zoom {
  const char* what;
  const char* pressedPicture;
  bool pressedAction;
  float zoomScale;
  float scaleWhilePressed;
};

struct PressZoom : ButtonTest, testing::WithParamInterface<Zoom> {};

// The pressed scale is 1 + zoom, so 0.1 gives 1.1. A button with its own pressed picture does not
// grow unless the pressed action is on; one without grows even with the action off, as it has no
// other way to show the press. The zoom is animated, so time is advanced before each reading.
TEST_P(PressZoom, GrowsTheShownPictureWhilePressedAndShrinksItBack) {
  const Zoom& c = GetParam();
  Button* button = addButton(c.pressedPicture, "");
  button->setPressedActionEnabled(c.pressedAction);
  button->setZoomScale(c.zoomScale);
  kit.touchDown(kCentre);
  kit.advance(0.1);
  EXPECT_FLOAT_EQ(button->getShownPicture()->getScaleX(), c.scaleWhilePressed);
  EXPECT_EQ(button->getScaleX(), 1.0f) << "the button itself keeps its scale";
  kit.touchUp(kCentre);
  kit.advance(0.1);
  EXPECT_FLOAT_EQ(button->getShownPicture()->getScaleX(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PressZoom,
                         testing::Values(Zoom{"no pressed picture", "", false, 0.1f, 1.1f},
                                         Zoom{"a pressed picture", "btn_on.png", false, 0.1f, 1.0f},
                                         Zoom{"a pressed picture with the action on", "btn_on.png", true, 0.2f, 1.2f},
                                         Zoom{"a blocker with zoom 0", "", false, 0.0f, 1.0f}),
                         kit::CaseName());

// The 1 × 1 picture scaled by 640 × 960 covers everything from (0, 0), provided the anchor is at
// the corner. Its z of 10 puts it above the other button, and opacity 0 must not stop it taking
// touches. The blocker has no counting listener, so any click counted would come from the button
// below.
TEST_F(ButtonTest, AnOnePixelButtonScaledToTheScreenSwallowsEveryTap) {
  Button* below = addButton();
  auto blocker = Button::create("none.png", "", "", TextureKind::SpriteFrame);
  blocker->setAnchorPoint(Vec2(0, 0));
  blocker->setPosition(Vec2(0, 0));
  blocker->setScale(640, 960);
  blocker->setOpacity(0);
  kit.scene()->addChild(blocker, 10);
  for (Vec2 point : {Vec2(0, 0), Vec2(639, 959), kCentre, Vec2(5, 950)}) kit.tap(point);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(below->getPressState(), Widget::PressState::Normal);
}

// The local reference keeps the button alive while it is off the scene. Removal must drop the
// press, since the lift cannot reach it there. One click at the end shows that the broken press
// did not count and that the next tap is not blocked.
TEST_F(ButtonTest, AButtonTakenOffMidPressTakesTapsAgainWhenPutBack) {
  RefPtr<Button> button(addButton());
  kit.touchDown(kCentre);
  button->removeFromParent();
  kit.touchUp(kCentre);
  kit.scene()->addChild(button);
  EXPECT_EQ(button->getPressState(), Widget::PressState::Normal);
  kit.tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

// The handler pulls the button out of the tree while its own click is still being delivered, so
// the touch code must cope with the sender and the scene going away under it.
TEST_F(ButtonTest, AClickMayRemoveItsButtonOrReplaceTheScene) {
  Button* button = addButton();
  button->setClickEventListener([](Widget* sender) {
    sender->removeFromParent();
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
  });
  engine::Scene* first = kit.scene();
  kit.tap(kCentre);
  kit.step();
  // The new scene was made while the first was still running, so the two addresses cannot be the
  // same by chance.
  EXPECT_NE(kit.scene(), first);
}

}  // namespace
