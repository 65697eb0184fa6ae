/*
 * Checks where the linear boxes put their children. The tests build a box on the running scene,
 * play a frame with kit.step(), which is when the layout is done, and compare bounding boxes with
 * positions worked out by hand. Later changes need another frame before they show. The cases cover
 * gravity and margins, nested boxes, repeated layout and boxes outside a clip.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HBox.h"
#include "engine/ui/VBox.h"
#include "tests/kit/Kit.h"
#include "tests/kit/Readback.h"

using engine::LinearGravity;
using engine::LinearLayoutParameter;
using engine::Margin;
using engine::Node;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

namespace {

// One child of a box: its size and anchor, its parameter (none for a plain node), and
// where its box must land in the box's space.
struct Child {
  Size size;
  Vec2 anchor;
  // Decides which kind of child is made. A plain node cannot carry a layout parameter, so its row
  // leaves the parameter empty and the box must place it by default.
  bool isWidget;
  LinearLayoutParameter parameter;
  Rect expected;
};

struct BoxTest : testing::Test {
  // The layout happens as frames are played, so a scene has to be running before a box is added.
  void SetUp() override { kit.run(engine::Scene::create()); }

  // Adds the children to the box on the scene, plays a frame, and checks where each landed.
  void expectLayout(RefPtr<engine::Box> box, const std::vector<Child>& children) {
    box->setAnchorPoint(Vec2(0, 0));
    box->setPosition(Vec2(0, 0));
    // Taken before the handle is moved into the scene on the next line; after that the handle is
    // no longer usable and the scene keeps the box alive.
    engine::Box* shown = box.get();
    kit.scene()->addChild(std::move(box));
    std::vector<Node*> added;
    for (const Child& child : children) {
      RefPtr<Node> node = child.isWidget ? RefPtr<Node>(engine::Widget::create()) : Node::create();
      // The cast holds because the same flag chose a Widget on the line above.
      if (child.isWidget) static_cast<engine::Widget*>(node.get())->setLayoutParameter(child.parameter);
      node->setContentSize(child.size);
      node->setAnchorPoint(child.anchor);
      // Far from any expected place, so a child that the box fails to move cannot pass by chance.
      // The box must override a position set by hand.
      node->setPosition(Vec2(999, 999));
      added.push_back(node.get());
      shown->addChild(std::move(node));
    }
    kit.step();
    for (std::size_t i = 0; i < children.size(); ++i) {
      EXPECT_EQ(added[i]->getBoundingBox(), children[i].expected) << "child " << i << "\n" << kit::dumpTree(shown);
    }
  }

  kit::Kit kit;
};

// Margins read left, top, right, bottom, and y is counted down from 400. The first child lands at
// 400 - 10 - 50 = 340. The second lands at 340 - 5 - 100 = 235, and its bottom margin of 15 leaves
// 220. The plain node then gets 220 - 50 = 170. The right-hand child ends 20 short of the edge:
// 500 - 20 - 60 = 420. The differing anchors must not shift the boxes.
TEST_F(BoxTest, AVerticalBoxStacksItsChildrenFromTheTopByGravityAndMargins) {
  expectLayout(
      engine::VBox::create(Size(500, 400)),
      {
          {Size(100, 50), Vec2(0.5f, 0.5f), true, {LinearGravity::Left, Margin(5, 10, 0, 0)}, Rect(5, 340, 100, 50)},
          {Size(200, 100),
           Vec2(0, 1),
           true,
           {LinearGravity::CenterHorizontal, Margin(0, 5, 0, 15)},
           Rect(150, 235, 200, 100)},
          {Size(50, 50), Vec2(0.5f, 0.5f), false, {}, Rect(0, 170, 50, 50)},
          {Size(60, 20), Vec2(1, 0), true, {LinearGravity::Right, Margin(0, 0, 20, 0)}, Rect(420, 150, 60, 20)},
      });
}

// The second child starts at 100 + 10 = 110 and is centred at (100 - 40) / 2 = 30. Its right
// margin puts the third at 110 + 100 + 5 = 215. A child without gravity sits at the top, so the
// last one gets y = 100 - 20 = 80.
TEST_F(BoxTest, AHorizontalBoxLinesItsChildrenUpFromTheLeftByGravityAndMargins) {
  expectLayout(
      engine::HBox::create(Size(500, 100)),
      {
          {Size(100, 100), Vec2(0.5f, 0.5f), true, {}, Rect(0, 0, 100, 100)},
          {Size(100, 40),
           Vec2(0, 0),
           true,
           {LinearGravity::CenterVertical, Margin(10, 0, 5, 0)},
           Rect(110, 30, 100, 40)},
          {Size(50, 20), Vec2(0.5f, 1), true, {LinearGravity::Bottom, Margin(0, 0, 0, 4)}, Rect(215, 4, 50, 20)},
          {Size(50, 20), Vec2(0.5f, 0.5f), false, {}, Rect(265, 80, 50, 20)},
      });
}

TEST_F(BoxTest, RowsOfCellsNestInAColumnAsTheCollectionGridBuildsThem) {
  auto column = engine::VBox::create(Size(640, 300));
  column->setAnchorPoint(Vec2(0, 0));
  std::vector<Node*> cells;
  for (int r = 0; r < 3; ++r) {
    auto row = engine::HBox::create(Size(500, 100));
    // A row is itself a widget, so it can carry a parameter for the column while laying out its
    // own cells.
    row->setLayoutParameter({LinearGravity::CenterHorizontal, {}});
    // The last row has two cells but keeps its width of 500, so its cells line up with the columns
    // above instead of being centred.
    for (int c = 0; c < (r == 2 ? 2 : 5); ++c) {
      auto cell = engine::Widget::create();
      cell->setContentSize(Size(100, 100));
      cells.push_back(cell.get());
      row->addChild(cell);
    }
    column->addChild(row);
  }
  kit.scene()->addChild(column);
  kit.step();
  // Rows start at (640 - 500) / 2 = 70. Cell 9 is the fifth of the middle row: 70 + 4 * 100 = 470.
  // Cell 11 is the second of the bottom row, at 70 + 100 = 170.
  EXPECT_EQ(kit::worldBox(cells[0]), Rect(70, 200, 100, 100));
  EXPECT_EQ(kit::worldBox(cells[9]), Rect(470, 100, 100, 100));
  EXPECT_EQ(kit::worldBox(cells[11]), Rect(170, 0, 100, 100));
}

// Each change a column must follow, made after its first layout: the next frame places the rows again.
TEST_F(BoxTest, AColumnLaysOutAgainAfterEveryChangeOfItsChildrenOrItsSize) {
  // One change to a settled column, and where the second row must stand after the next frame.
  struct Change {
    const char* what;
    std::function<void(engine::Box& column, engine::Widget& first, engine::Widget& second)> make;
    Rect secondExpected;
  };
  // Before a change the rows of 40 stand at 260 and 220 in a column of 300. A first row grown to
  // 50 pushes the second to 300 - 50 - 40 = 210; a bottom margin of 30 pushes it to 220 - 30 =
  // 190. A row moved by hand must return to 220, and a lower Z puts the second row on top, at 260.
  const std::vector<Change> changes = {
      {"the first row grows", [](auto&, auto& first, auto&) { first.setContentSize(Size(100, 50)); },
       Rect(0, 210, 100, 40)},
      {"the first row gets a margin",
       [](auto&, auto& first, auto&) {
         first.setLayoutParameter({LinearGravity::None, Margin(0, 0, 0, 30)});
       },
       Rect(0, 190, 100, 40)},
      {"the first row leaves", [](auto& column, auto& first, auto&) { column.removeChild(&first); },
       Rect(0, 260, 100, 40)},
      {"the column grows", [](auto& column, auto&, auto&) { column.setContentSize(Size(100, 400)); },
       Rect(0, 320, 100, 40)},
      {"the second row is moved by hand", [](auto&, auto&, auto& second) { second.setPosition(Vec2(50, 50)); },
       Rect(0, 220, 100, 40)},
      {"the rows swap", [](auto& column, auto&, auto& second) { column.reorderChild(&second, -1); },
       Rect(0, 260, 100, 40)},
  };
  for (const Change& change : changes) {
    auto column = engine::VBox::create(Size(100, 300));
    column->setAnchorPoint(Vec2(0, 0));
    engine::Widget* rows[2];
    // The loop variable is a reference to the array's pointer, so assigning to it fills the array.
    for (engine::Widget*& row : rows) {
      row = column->addChild(engine::Widget::create());
      row->setContentSize(Size(100, 40));
    }
    engine::Box* shown = kit.scene()->addChild(std::move(column));
    // Settles the first layout. Without this frame the change would be part of the first layout,
    // and a missed update would go unseen.
    kit.step();
    change.make(*shown, *rows[0], *rows[1]);
    kit.step();
    // Reads just the second row: the first may have been removed by the change, and the column
    // held its reference.
    EXPECT_EQ(rows[1]->getBoundingBox(), change.secondExpected) << change.what << "\n" << kit::dumpTree(shown);
    // Clears the scene so that the next case starts with its own column alone.
    shown->removeFromParent();
  }
}

// Drawn or not: a row outside its clip (a scroll view's rows out of sight) is laid out like one in sight.
TEST_F(BoxTest, ARowOutsideItsClipIsLaidOutThoughItIsNotDrawn) {
  auto* clip = kit.scene()->addChild(engine::ClippingRectangleNode::create(Rect(0, 0, 100, 100)));
  auto* outOfSight = clip->addChild(Node::create());
  // Lifts the row far above the clip, which ends at y = 100.
  outOfSight->setPosition(Vec2(0, 1000));
  auto* row = outOfSight->addChild(engine::HBox::create(Size(300, 50)));
  row->setAnchorPoint(Vec2(0, 0));
  std::vector<engine::Widget*> cells;
  for (int i = 0; i < 3; ++i) {
    cells.push_back(row->addChild(engine::Widget::create()));
    cells.back()->setContentSize(Size(100, 50));
  }
  kit.step();
  EXPECT_EQ(cells[2]->getBoundingBox(), Rect(200, 0, 100, 50)) << kit::dumpTree(row);
  // Shrinking the first cell must pull the third from 200 to 60 + 100 = 160, which shows that
  // changes are followed out of sight too.
  cells[0]->setContentSize(Size(60, 50));
  kit.step();
  EXPECT_EQ(cells[2]->getBoundingBox(), Rect(160, 0, 100, 50)) << kit::dumpTree(row);
}

}  // namespace
