/*
 * Sends taps, drags, several fingers and key releases to a running scene and checks which
 * listeners get them. A listener claims a touch by returning true when it begins, and then
 * receives the moves and the end of that touch wherever they happen. Nodes drawn in front are
 * asked first, and a swallowing claim keeps the touch from those behind. Other tests remove or
 * change nodes inside handlers or between two taps, where a stale pointer or a stale ranking would
 * show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"
#include "engine/director/TransitionFade.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/kit/Kit.h"
#include "tests/kit/Readback.h"

using engine::Node;
using engine::RefPtr;
using engine::Size;
using engine::Touch;
using engine::Vec2;

namespace {

// A node that claims touches inside its box, like a button, and notes what it got.
struct Target {
  // Not an owning handle: the tree keeps the node alive, so this must not be followed once the
  // node has been removed and released.
  Node* node;
  std::vector<std::string> events;
};

struct EventDispatcherTest : testing::Test {
  void SetUp() override { kit.run(engine::Scene::create()); }

  engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

  // A target of the given size at the given place; swallowing unless told otherwise.
  Target* addTarget(Node* parent, const Vec2& position, const Size& size, int z = 0, bool swallow = true) {
    auto node = Node::create();
    node->setPosition(position);
    node->setContentSize(size);
    parent->addChild(node, z);
    // Held through a pointer so that the target keeps its address when the vector grows; the
    // listeners below capture that address.
    targets.push_back(std::make_unique<Target>(Target{node.get(), {}}));
    Target* target = targets.back().get();
    engine::TouchListener listener;
    listener.swallowTouches = swallow;
    listener.onTouchBegan = [target](const Touch& touch) {
      // The box is taken in world coordinates at the time of the touch, so a moved parent counts
      // as much as a moved node.
      bool inside = kit::worldBox(target->node).containsPoint(touch.getLocation());
      if (inside) target->events.push_back("began");
      return inside;
    };
    listener.onTouchMoved = [target](const Touch&) { target->events.push_back("moved"); };
    listener.onTouchEnded = [target](const Touch&) { target->events.push_back("ended"); };
    listener.onTouchCancelled = [target](const Touch&) { target->events.push_back("cancelled"); };
    dispatcher()->addTouchListener(listener, node.get());
    return target;
  }

  // Covers the whole visible area as long as the parent sits at the origin, so a tap anywhere on
  // the screen lands inside.
  Target* addFullScreen(Node* parent, int z = 0, bool swallow = true) {
    return addTarget(parent, Vec2(0, 0), kit.view().getVisibleSize(), z, swallow);
  }

  kit::Kit kit;
  std::vector<std::unique_ptr<Target>> targets;
  const std::vector<std::string> tapped{"began", "ended"};
};

}  // namespace

TEST_F(EventDispatcherTest, AFullScreenSwallowingLayerTakesEveryTapUntilItIsHidden) {
  Target* button = addTarget(kit.scene(), Vec2(100, 100), Size(80, 40));
  Target* blocker = addFullScreen(kit.scene(), 50);
  // The tap is aimed at the button, but the blocker at z 50 lies over it and is asked first.
  kit.tap(button->node);
  EXPECT_TRUE(button->events.empty());
  EXPECT_EQ(blocker->events, tapped);
  blocker->node->setVisible(false);
  kit.tap(button->node);
  EXPECT_EQ(button->events, tapped);
}

TEST_F(EventDispatcherTest, ANodeWithAHiddenAncestorGetsNothing) {
  auto dialog = Node::create();
  kit.scene()->addChild(dialog);
  Target* ok = addTarget(dialog.get(), Vec2(200, 200), Size(100, 50));
  // Only the parent is hidden; the target's own visible flag stays as it was.
  dialog->setVisible(false);
  kit.tap(ok->node);
  EXPECT_TRUE(ok->events.empty());
}

TEST_F(EventDispatcherTest, TheFrontMostNodeIsAskedFirst) {
  Target* laterEqualZ = nullptr;
  Target* back = addTarget(kit.scene(), Vec2(0, 0), Size(100, 100), 5);
  Target* front = addTarget(kit.scene(), Vec2(0, 0), Size(100, 100), 6);
  laterEqualZ = addTarget(kit.scene(), Vec2(200, 0), Size(100, 100), 1);
  // Added second at the same z of 1, so it is drawn over the one above and takes the tap at (250,
  // 50), which lies inside both boxes.
  Target* earlierEqualZ = addTarget(kit.scene(), Vec2(200, 0), Size(100, 100), 1);
  kit.tap(Vec2(50, 50));
  kit.tap(Vec2(250, 50));
  EXPECT_TRUE(back->events.empty());
  EXPECT_EQ(front->events, tapped);
  EXPECT_TRUE(laterEqualZ->events.empty());
  EXPECT_EQ(earlierEqualZ->events, tapped) << "added later, drawn later, asked first";
}

TEST_F(EventDispatcherTest, ANonSwallowingClaimLetsTheTouchOnToThoseBehind) {
  Target* behind = addFullScreen(kit.scene(), 0);
  Target* watcher = addFullScreen(kit.scene(), 1, false);
  kit.drag(Vec2(10, 10), Vec2(300, 10), 2);
  // The drag is made in two steps, hence two moves between the beginning and the end.
  EXPECT_EQ(watcher->events, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
  EXPECT_EQ(behind->events, watcher->events);
}

TEST_F(EventDispatcherTest, MovesAndTheEndGoOnlyToTheClaimerEvenOutsideIt) {
  Target* left = addTarget(kit.scene(), Vec2(0, 0), Size(100, 100));
  Target* right = addTarget(kit.scene(), Vec2(100, 0), Size(100, 100));
  // The single move carries the finger from the left box into the right one. The right target is
  // not asked, because claiming happens only when a finger goes down.
  kit.drag(Vec2(50, 50), Vec2(150, 50), 1);
  EXPECT_EQ(left->events, (std::vector<std::string>{"began", "moved", "ended"}));
  EXPECT_TRUE(right->events.empty());
}

TEST_F(EventDispatcherTest, TwoFingersAreClaimedAndFollowedSeparately) {
  std::vector<std::pair<int, Vec2>> seen;
  auto view = Node::create();
  kit.scene()->addChild(view);
  engine::TouchListener listener;
  listener.onTouchBegan = [](const Touch&) { return true; };
  listener.onTouchMoved = [&](const Touch& touch) { seen.emplace_back(touch.getId(), touch.getDelta()); };
  dispatcher()->addTouchListener(listener, view.get());
  kit.touchesDown({Vec2(100, 100), Vec2(200, 200)});
  kit.touchesMove({Vec2(90, 90), Vec2(210, 210)});
  kit.touchesUp({Vec2(90, 90), Vec2(210, 210)});
  // One move for each finger: the first goes from 100 to 90, a delta of -10, and the second from
  // 200 to 210, a delta of 10.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, 0);
  EXPECT_FLOAT_EQ(seen[0].second.x, -10);
  EXPECT_EQ(seen[1].first, 1);
  EXPECT_FLOAT_EQ(seen[1].second.y, 10);
}

TEST_F(EventDispatcherTest, AFingerDownWhileTheMostAreHeldIsIgnoredUntilOneLifts) {
  Target* surface = addFullScreen(kit.scene());
  const int most = engine::EventDispatcher::kMaxTouches;
  // Finger ids 0 to most - 1 are now held, so the id most is the first one too many.
  for (int finger = 0; finger < most; ++finger) kit.touchDown(Vec2(100, 100), finger);
  surface->events.clear();
  kit.touchDown(Vec2(100, 100), most);
  kit.touchUp(Vec2(100, 100), most);
  EXPECT_TRUE(surface->events.empty()) << "one finger too many";
  // Frees one place. The surface sees this finger end, and then the finger refused before is
  // accepted as a new touch.
  kit.touchUp(Vec2(100, 100), 0);
  kit.touchDown(Vec2(100, 100), most);
  EXPECT_EQ(surface->events, (std::vector<std::string>{"ended", "began"})) << "a lifted finger makes room";
}

TEST_F(EventDispatcherTest, NothingReactsWhileATransitionPlaysOrInAPushedOverScene) {
  Target* underneath = addFullScreen(kit.scene());
  engine::Director::getInstance()->pushScene(engine::Scene::create(), engine::TransitionFade::create(0.3f));
  // Starts the push, so the first tap falls into the fade and the second comes when the new scene
  // is alone on the screen.
  kit.step();
  kit.tap(Vec2(10, 10));
  kit.advance(0.3);
  kit.tap(Vec2(10, 10));
  EXPECT_TRUE(underneath->events.empty());
}

TEST_F(EventDispatcherTest, AHandlerMayRemoveItsOwnNode) {
  auto button = Node::create();
  button->setContentSize(Size(100, 100));
  kit.scene()->addChild(button);
  Target* behind = addFullScreen(kit.scene(), -1);
  engine::TouchListener listener;
  listener.swallowTouches = true;
  listener.onTouchBegan = [](const Touch&) { return true; };
  listener.onTouchEnded = [node = button.get()](const Touch&) { node->removeFromParent(); };
  dispatcher()->addTouchListener(listener, button.get());
  // Drops the test's own handle, so that removing the node from the tree inside the handler can
  // really let it go while its listener is still running.
  button.reset();
  kit.tap(Vec2(50, 50));
  EXPECT_EQ(kit.scene()->getChildrenCount(), 1u);
  kit.tap(Vec2(50, 50));
  // Just one tap arrived here: the button swallowed the first, and the second came through because
  // the button was gone.
  EXPECT_EQ(behind->events, tapped);
}

namespace {

class BackKeyLayer : public engine::Layer {
 public:
  void onKeyReleased(engine::KeyCode key) override { keys.push_back(key); }
  std::vector<engine::KeyCode> keys;
};

}  // namespace

TEST_F(EventDispatcherTest, KeyReleasesReachAShownLayerOnlyWithTheKeyboardOn) {
  auto layer = engine::createNode<BackKeyLayer>();
  kit.scene()->addChild(layer);
  kit.releaseKey();
  layer->setKeyboardEnabled(true);
  kit.releaseKey();
  layer->setVisible(false);
  kit.releaseKey(engine::KeyCode::Menu);
  layer->setVisible(true);
  layer->setKeyboardEnabled(false);
  kit.releaseKey();
  // Of the four releases only the second counts. The first came before the keyboard was on, the
  // Menu key while the layer was hidden, and the last after the keyboard was switched off again.
  EXPECT_EQ(layer->keys, std::vector<engine::KeyCode>{engine::KeyCode::Back});
}

namespace {

// A modal dialog inside a panel of its own, as screens build them: its touch and
// back-key handlers close the whole panel and only then note that they did, on the
// dialog itself, which nothing but the dispatcher holds by then.
class ClosingDialog : public engine::Layer {
 public:
  bool onTouchBegan(const Touch&) override { return true; }
  void onTouchEnded(const Touch&) override { close(); }
  void onKeyReleased(engine::KeyCode) override { close(); }

  // Points to a counter in the test, because the dialog itself is gone when the count is checked.
  int* closes = nullptr;

 private:
  void close() {
    getParent()->removeFromParent();
    ++closed_;
    *closes = closed_;
  }
  int closed_ = 0;
};

}  // namespace

TEST_F(EventDispatcherTest, AModalDialogThatClosesItselfAndItsPanelFromItsHandlerIsSafe) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "tap");
    Target* behind = addFullScreen(kit.scene());
    // The z of 10 puts the panel in front of the full-screen target. Neither panel nor dialog may
    // be used after the key or tap below, which removes them both.
    auto* panel = kit.scene()->addChild(Node::create(), 10);
    auto* dialog = panel->addChild(engine::createNode<ClosingDialog>());
    int closes = 0;
    dialog->closes = &closes;
    dialog->setTouchEnabled();
    dialog->setKeyboardEnabled(true);
    if (byKey) {
      kit.releaseKey();
    } else {
      kit.tap(Vec2(320, 480));
    }
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(behind->events.empty()) << "the dialog swallows what it claims";
    EXPECT_EQ(kit.scene()->getChildrenCount(), 1u) << "the panel is gone";
    kit.tap(Vec2(320, 480));
    EXPECT_EQ(behind->events, tapped) << "once closed, the screen behind takes taps again";
    // Leaves the scene empty for the next round, which again expects a single child.
    behind->node->removeFromParent();
  }
}

// The ranking and the world boxes are kept from one tap to the next: each change of
// the tree or of a node's place between two taps must show in the second one.
TEST_F(EventDispatcherTest, EachTapSeesTheTreeAsItIsNow) {
  struct Change {
    const char* name;
    std::function<void(Target& back, Target& front)> apply;
    // Which of the two targets the second tap has to reach; the other one must get nothing.
    bool frontTakesIt;
  };
  const std::vector<Change> changes = {
      {"nothing", [](Target&, Target&) {}, true},
      {"back brought forward", [](Target& back, Target&) { back.node->setLocalZOrder(9); }, false},
      {"front removed", [](Target&, Target& front) { front.node->removeFromParent(); }, false},
      {"front moved away", [](Target&, Target& front) { front.node->setPositionX(300); }, false},
      {"front's parent moved away", [](Target&, Target& front) { front.node->getParent()->setPositionX(300); }, false},
      {"front hidden", [](Target&, Target& front) { front.node->setVisible(false); }, false},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    auto* screen = kit.scene()->addChild(Node::create());
    Target* back = addTarget(screen, Vec2(0, 0), Size(100, 100), 1);
    auto* panel = screen->addChild(Node::create(), 2);
    Target* front = addTarget(panel, Vec2(0, 0), Size(100, 100));
    // This first tap makes the dispatcher work out its ranking and boxes before the change. Its
    // events are then cleared, so only the second tap is judged.
    kit.tap(Vec2(50, 50));
    back->events.clear();
    front->events.clear();
    change.apply(*back, *front);
    kit.tap(Vec2(50, 50));
    // The target record lives in the fixture's list, so it can be read even in the case where its
    // node was removed.
    EXPECT_EQ(front->events.empty(), !change.frontTakesIt);
    EXPECT_EQ(back->events.empty(), change.frontTakesIt);
    screen->removeFromParent();
  }
}
