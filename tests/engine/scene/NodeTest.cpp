/*
 * Checks the scene tree's Node without opening a window of its own: the order of children, lookup,
 * ownership, placement, cascading colour and opacity, visibility and the life-cycle hooks. Tests
 * of plain tree state build nodes directly and read them back at once. Those that need a running
 * scene, the log or drawn commands create a kit::Kit first and attach nodes to its scene. The
 * parameterised fixtures take their rows from the tables below them, where each row's text names
 * the case in a failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/action/DelayTime.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/Kit.h"
#include "tests/kit/Recording.h"

using engine::Node;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

namespace {

// Gives the order tests a child they can tell apart. The returned handle is the sole owner until a
// parent takes the node in.
RefPtr<Node> named(const std::string& name) {
  RefPtr<Node> node = Node::create();
  node->setName(name);
  return node;
}

// Reads the names in the order getChildren() holds them, which the order tests take as the drawing
// order. Nothing is sorted here, so a wrong order in the parent shows up as it is.
std::vector<std::string> namesOf(const Node& parent) {
  std::vector<std::string> names;
  for (const auto& child : parent.getChildren()) names.push_back(child->getName());
  return names;
}

}  // namespace

// Adding "a" at 0 puts it before "b1", and "below" at -1 goes to the front. The three children at
// 1 stay in the order they came: b1, b2, b3.
TEST(NodeOrder, HigherZDrawsLaterAndEqualZKeepsTheOrderOfAdding) {
  RefPtr<Node> parent = Node::create();
  parent->addChild(named("b1"), 1);
  parent->addChild(named("a"), 0);
  parent->addChild(named("b2"), 1);
  parent->addChild(named("below"), -1);
  parent->addChild(named("b3"), 1);
  EXPECT_EQ(namesOf(*parent), (std::vector<std::string>{"below", "a", "b1", "b2", "b3"}));
}

TEST(NodeOrder, ReorderingPutsTheChildAfterTheOthersOfItsNewZ) {
  RefPtr<Node> parent = Node::create();
  for (const char* name : {"x", "y", "z"}) parent->addChild(named(name), 2);
  // The Z stays 2, yet the call still moves "x" behind "y" and "z". Reordering to the same Z is
  // therefore not a no-op.
  parent->reorderChild(parent->getChildByName("x"), 2);
  EXPECT_EQ(namesOf(*parent), (std::vector<std::string>{"y", "z", "x"}));
  // Setting the Z through the child must sort the parent's list too: "z" at 1 now comes before "y"
  // and "x", which are both at 2.
  parent->getChildByName("z")->setLocalZOrder(1);
  EXPECT_EQ(namesOf(*parent), (std::vector<std::string>{"z", "y", "x"}));
}

TEST(NodeTree, ChildrenAreFoundByTagAndByName) {
  RefPtr<Node> parent = Node::create();
  // The third argument chooses the overload: a number sets the tag, a string sets the name. A
  // lookup that matches nothing gives null, as the last two checks expect.
  parent->addChild(Node::create(), 0, 100);
  parent->addChild(Node::create(), 0, "arrow");
  ASSERT_NE(parent->getChildByTag(100), nullptr);
  EXPECT_EQ(parent->getChildByTag(100)->getTag(), 100);
  EXPECT_EQ(parent->getChildByName("arrow")->getName(), "arrow");
  EXPECT_EQ(parent->getChildByTag(101), nullptr);
  EXPECT_EQ(parent->getChildByName("none"), nullptr);
}

TEST(NodeTree, TheParentOwnsItsChildrenAndLetsGoWhenTheyAreRemoved) {
  RefPtr<Node> parent = Node::create();
  RefPtr<Node> kept = Node::create();
  parent->addChild(kept);
  // One reference is the local handle, the other the parent's list. Removal gives back the
  // parent's, and the local handle keeps the node alive for the checks that follow.
  EXPECT_EQ(kept->getReferenceCount(), 2);
  kept->removeFromParent();
  EXPECT_EQ(kept->getReferenceCount(), 1);
  EXPECT_EQ(kept->getParent(), nullptr);
  EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// Both bad calls leave the tree as it was and write to the log, which is why a kit is needed. The
// first would give a node two parents; the second would put a node's own parent under it and close
// a loop.
TEST(NodeTree, AChildWithAParentOrAnAncestorIsNotAddedAgain) {
  kit::Kit kit;
  RefPtr<Node> first = Node::create();
  RefPtr<Node> second = Node::create();
  RefPtr<Node> child = Node::create();
  first->addChild(child);
  second->addChild(child);
  child->addChild(first);
  EXPECT_EQ(child->getParent(), first.get());
  EXPECT_EQ(second->getChildrenCount(), 0u);
  EXPECT_EQ(child->getChildrenCount(), 0u);
  EXPECT_TRUE(kit.logged("already has a parent"));
  EXPECT_TRUE(kit.logged("inside itself"));
}

// One way of placing a 100 by 40 node at (200, 300), with the bounding box it must have in its
// parent's space.
struct PlacementCase {
  const char* what;
  Vec2 anchor;
  bool ignoreAnchor;
  Vec2 scale;
  Rect box;
};

class NodePlacement : public testing::TestWithParam<PlacementCase> {};

// Unless the anchor is ignored, the box's left edge is the position less anchor times scaled size.
// Scaled by (2, 0.5) about its centre, the node measures 200 by 20, so it starts at 200 - 100 =
// 100 and 300 - 10 = 290. With the anchor ignored, the bottom left corner itself sits at the
// position.
TEST_P(NodePlacement, TheAnchorSitsAtThePositionUnlessIgnored) {
  const PlacementCase& c = GetParam();
  RefPtr<Node> node = Node::create();
  node->setContentSize(Size(100, 40));
  node->setPosition(200, 300);
  node->setAnchorPoint(c.anchor);
  node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
  node->setScale(c.scale.x, c.scale.y);
  EXPECT_EQ(node->getBoundingBox(), c.box) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodePlacement,
    testing::Values(PlacementCase{"bottom left", {0, 0}, false, {1, 1}, {200, 300, 100, 40}},
                    PlacementCase{"centre", {0.5f, 0.5f}, false, {1, 1}, {150, 280, 100, 40}},
                    PlacementCase{"top right", {1, 1}, false, {1, 1}, {100, 260, 100, 40}},
                    PlacementCase{"middle of the top edge", {0.5f, 1}, false, {1, 1}, {150, 260, 100, 40}},
                    PlacementCase{"centre, scaled about it", {0.5f, 0.5f}, false, {2, 0.5f}, {100, 290, 200, 20}},
                    PlacementCase{"anchor ignored", {0.5f, 0.5f}, true, {1, 1}, {200, 300, 100, 40}}),
    kit::CaseName());

// The child's anchor is its middle, (5, 5), which sits at (5, 5) in the root. The root doubles
// that and adds its own position: 10 + 2 * 5 = 20 and 20 + 2 * 5 = 30. The child's corner (0, 0)
// falls on the root's origin, hence (10, 20).
TEST(NodeGeometry, WorldAndNodeSpaceConvertThroughEveryAncestor) {
  RefPtr<Node> root = Node::create();
  root->setPosition(10, 20);
  root->setScale(2);
  RefPtr<Node> child = Node::create();
  child->setPosition(5, 5);
  child->setContentSize(Size(10, 10));
  child->setAnchorPoint(Vec2(0.5f, 0.5f));
  root->addChild(child);
  EXPECT_EQ(child->convertToWorldSpace(Vec2(5, 5)), Vec2(20, 30));
  EXPECT_EQ(child->convertToNodeSpace(Vec2(20, 30)), Vec2(5, 5));
  EXPECT_EQ(child->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 20));
}

// Which of the two upper nodes hand their opacity down, and the opacity the leaf must then
// display.
struct CascadeCase {
  const char* what;
  bool rootCascades;
  bool middleCascades;
  std::uint8_t expected;
};

class NodeCascade : public testing::TestWithParam<CascadeCase> {};

// A parent hands on its displayed opacity, not its own. With both cascading, the root's 0 makes
// the middle display 0 and so the leaf too. With the middle alone, the leaf shows 255 * 51 / 255 =
// 51.
TEST_P(NodeCascade, OpacityMultipliesDownOnlyThroughCascadingParents) {
  const CascadeCase& c = GetParam();
  RefPtr<Node> root = Node::create();
  RefPtr<Node> middle = Node::create();
  RefPtr<Node> leaf = Node::create();
  root->addChild(middle);
  middle->addChild(leaf);
  root->setOpacity(0);
  middle->setOpacity(51);
  leaf->setOpacity(255);
  // The flags are set after the opacities and after the tree is built, so turning a cascade on
  // must reach nodes that are already there.
  root->setCascadeOpacityEnabled(c.rootCascades);
  middle->setCascadeOpacityEnabled(c.middleCascades);
  EXPECT_EQ(leaf->getDisplayedOpacity(), c.expected) << c.what;
  // Cascading changes what is displayed; the opacity set on the leaf itself stays untouched.
  EXPECT_EQ(leaf->getOpacity(), 255) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, NodeCascade,
                         testing::Values(CascadeCase{"nobody cascades", false, false, 255},
                                         CascadeCase{"only the middle", false, true, 51},
                                         CascadeCase{"both: the transparent root wins", true, true, 0},
                                         CascadeCase{"only the root: the middle passes nothing on", true, false, 255}),
                         kit::CaseName());

TEST(NodeCascade, ColourMultipliesDownThroughACascadingParent) {
  RefPtr<Node> menu = Node::create();
  RefPtr<Node> item = Node::create();
  menu->addChild(item);
  menu->setColor(engine::Color3B(255, 0, 128));
  item->setColor(engine::Color3B(255, 255, 255));
  // A plain node does not hand its colour down until told to, so the item still displays its own
  // white.
  EXPECT_EQ(item->getDisplayedColor(), engine::Color3B(255, 255, 255));
  menu->setCascadeColorEnabled(true);
  EXPECT_EQ(item->getDisplayedColor(), engine::Color3B(255, 0, 128));
}

// What a frame draws a node with is what it displays, through cascading and non-cascading parents alike.
TEST(NodeCascade, ANodeIsDrawnInItsDisplayedColourAndOpacity) {
  kit::Kit kit;
  auto& drawn = kit.recordDraws();
  auto scene = engine::Scene::create();
  // addChild returns a plain pointer to the new child. The scene holds the reference, so these
  // pointers are good while the nodes stay in the tree.
  auto* menu = scene->addChild(Node::create());
  menu->setCascadeColorEnabled(true);
  menu->setCascadeOpacityEnabled(true);
  menu->setColor(engine::Color3B(255, 0, 128));
  menu->setOpacity(128);
  auto* item = menu->addChild(engine::LayerColor::create(engine::Color4B(128, 255, 255, 255), 10, 10));
  // The item has no cascade switched on, so the inner layer keeps its full white although its
  // grandparent tints the item.
  auto* inner = item->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 10, 10));
  kit.run(scene);
  std::vector<engine::Color4B> colours;
  // A frame may hold other kinds of command, so only the rectangles are picked out. The item comes
  // before its child in the list.
  for (const auto& command : drawn.lastFrame()) {
    if (const auto* rect = std::get_if<engine::RectCommand>(&command)) colours.push_back(rect->color);
  }
  EXPECT_EQ(colours,
            (std::vector<engine::Color4B>{engine::Color4B(item->getDisplayedColor(), item->getDisplayedOpacity()),
                                          engine::Color4B(255, 255, 255, 255)}));
  // Fixed numbers guard against the displayed values and the drawn ones being wrong together: 128
  // * 255 / 255 = 128, 255 * 0 = 0, 255 * 128 / 255 = 128, and the opacity 255 * 128 / 255 = 128.
  EXPECT_EQ(colours[0], engine::Color4B(128, 0, 128, 128));
  EXPECT_EQ(inner->getDisplayedOpacity(), 255);
}

TEST(NodeTree, IsShownFollowsHidingShowingAndMovingAncestors) {
  RefPtr<Node> root = Node::create();
  RefPtr<Node> hiddenBranch = Node::create();
  Node* middle = root->addChild(Node::create());
  Node* leaf = middle->addChild(Node::create());
  hiddenBranch->setVisible(false);
  EXPECT_TRUE(leaf->isShown());
  middle->setVisible(false);
  EXPECT_FALSE(leaf->isShown());
  // With the leaf itself given as the limit, the hidden middle above it does not count.
  EXPECT_TRUE(leaf->isShown(leaf));
  middle->setVisible(true);
  EXPECT_TRUE(leaf->isShown());
  // Holds the leaf across the move. The parent's reference goes with removeChild, and without this
  // handle the leaf would be destroyed before it could be added again.
  RefPtr<Node> kept(leaf);
  middle->removeChild(leaf, false);
  hiddenBranch->addChild(kept);
  EXPECT_FALSE(leaf->isShown());
  // The root is no longer above the leaf, so naming it as the limit must not hide the fact that
  // the new branch is hidden.
  EXPECT_FALSE(leaf->isShown(root.get()));
}

// The child is attached before the parent joins the scene, so both enter together. Each hook goes
// through parent and child before the next hook starts, and the parent comes first each time, on
// leaving as well as on entering.
TEST(NodeLifecycle, AChildAddedToARunningSceneEntersAndLeavesInOrder) {
  kit::Kit kit;
  kit.run(engine::Scene::create());
  std::vector<std::string> hooks;
  auto parent = kit::Recording<Node>::create("parent", &hooks);
  parent->addChild(kit::Recording<Node>::create("child", &hooks));
  kit.scene()->addChild(parent);
  EXPECT_TRUE(parent->isRunning());
  parent->removeFromParent();
  EXPECT_FALSE(parent->isRunning());
  EXPECT_EQ(hooks, (std::vector<std::string>{"parent:onEnter", "child:onEnter", "parent:onEnterTransitionDidFinish",
                                             "child:onEnterTransitionDidFinish", "parent:onExitTransitionDidStart",
                                             "child:onExitTransitionDidStart", "parent:onExit", "child:onExit",
                                             "parent:cleanup", "child:cleanup"}));
}

TEST(NodeLifecycle, CleanupStopsActionsAndSchedulesButPlainRemovalOnlyPausesThem) {
  kit::Kit kit;
  kit.run(engine::Scene::create());
  RefPtr<Node> paused = Node::create();
  RefPtr<Node> cleaned = Node::create();
  // The list holds copies of the handles, so both names still refer to the same nodes after the
  // loop. No frame is played, so the ten-second delay cannot end by itself and blur the result.
  for (const RefPtr<Node>& node : {paused, cleaned}) {
    kit.scene()->addChild(node);
    node->runAction(engine::DelayTime::create(10));
    node->schedule([](float) {}, 1, "tick");
  }
  paused->removeFromParent(false);
  cleaned->removeFromParent(true);
  EXPECT_EQ(paused->getNumberOfRunningActions(), 1u);
  EXPECT_TRUE(paused->isScheduled("tick"));
  EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(cleaned->isScheduled("tick"));
}

namespace {

// Removes a sibling when it enters: hooks that change the tree they are walked from.
class SiblingRemover : public Node {
 public:
  void onEnter() override {
    Node::onEnter();
    // The parent is already set when onEnter runs, so it can be used without a check. The victim
    // may be absent, and then nothing is removed.
    if (Node* victim = getParent()->getChildByName("victim")) victim->removeFromParent();
  }
};

}  // namespace

// The lower Z makes the remover enter first, while the parent is still walking its children. The
// victim is taken out before its turn, so it hears neither onEnter nor onExit, just the cleanup
// that comes with removal.
TEST(NodeLifecycle, AHookMayRemoveASiblingThatHasNotEnteredYet) {
  kit::Kit kit;
  kit.run(engine::Scene::create());
  std::vector<std::string> hooks;
  RefPtr<Node> parent = Node::create();
  parent->addChild(engine::createNode<SiblingRemover>(), 0);
  parent->addChild(kit::Recording<Node>::create("victim", &hooks), 1);
  kit.scene()->addChild(parent);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
  EXPECT_EQ(hooks, (std::vector<std::string>{"victim:cleanup"}));
}
