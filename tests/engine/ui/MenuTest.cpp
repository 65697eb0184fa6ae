/*
 * Checks how menus route taps: which item takes one, when an item counts as selected, and what
 * lets a tap through to the items below. Most tests build items with addItem(), each in its own
 * menu with its own z order, and every such item writes its name to taps when it fires. Comparing
 * taps with the expected names shows who got the tap and that nobody else did. The last two tests
 * destroy the menu or the scene from inside a callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/Kit.h"

using engine::Menu;
using engine::MenuItem;
using engine::Node;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

namespace {

struct MenuTest : testing::Test {
  void SetUp() override { kit.run(engine::Scene::create()); }

  // An item of `size` centred on `centre`, in a new menu at the origin on the scene.
  MenuItem* addItem(const Vec2& centre, const Size& size, const std::string& name, int z = 0) {
    // The name is captured by value because the callback runs long after the caller's string may
    // be gone.
    RefPtr<MenuItem> item = MenuItem::create([this, name](MenuItem*) { taps.push_back(name); });
    item->setContentSize(size);
    item->setPosition(centre);
    MenuItem* added = item.get();
    // The scene holds the menu and the menu holds the item, which keeps the returned pointer good
    // after the local reference is dropped.
    kit.scene()->addChild(Menu::create({item}), z);
    return added;
  }

  // A screen-sized item behind everything, to see whether a tap got past the front.
  void addBackground() { addItem(Vec2(320, 480), Size(640, 960), "background", -10); }

  kit::Kit kit;
  std::vector<std::string> taps;
};

TEST_F(MenuTest, AnOnePixelItemScaledToTheScreenSwallowsEveryTap) {
  addBackground();
  // No callback is given, so the blocker swallows taps without doing anything itself.
  RefPtr<MenuItem> blocker = MenuItem::create();
  blocker->setContentSize(Size(1, 1));
  // With the anchor in the lower left corner, the single point scaled by 640 × 960 covers x 0 to
  // 640 and y 0 to 960 from the origin. A centred anchor would push most of it off the screen.
  blocker->setAnchorPoint(Vec2(0, 0));
  blocker->setScale(640, 960);
  kit.scene()->addChild(Menu::create({blocker}), 50);

  for (Vec2 point : {Vec2(0, 0), Vec2(639, 959), Vec2(320, 480), Vec2(5, 950), Vec2(630, 3)}) {
    kit.tap(point);
  }
  EXPECT_TRUE(taps.empty()) << "a tap got past the blocker";
}

struct Ignored {
  const char* what;
  // A plain function pointer is enough because the lambdas in the cases capture nothing; they get
  // the menu and the item as arguments.
  void (*make)(Menu& menu, MenuItem& item);
};

struct MenuIgnoredTap : MenuTest, testing::WithParamInterface<Ignored> {};

TEST_P(MenuIgnoredTap, ReachesWhatLiesBelowInstead) {
  addBackground();
  MenuItem* item = addItem(Vec2(320, 480), Size(200, 100), "item");
  // The cast holds because addItem() always puts the item straight into a Menu.
  GetParam().make(*static_cast<Menu*>(item->getParent()), *item);
  kit.tap(Vec2(320, 480));
  EXPECT_EQ(taps, std::vector<std::string>{"background"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuIgnoredTap,
    testing::Values(Ignored{"disabled item", [](Menu&, MenuItem& item) { item.setEnabled(false); }},
                    Ignored{"disabled menu", [](Menu& menu, MenuItem&) { menu.setEnabled(false); }},
                    Ignored{"hidden item", [](Menu&, MenuItem& item) { item.setVisible(false); }},
                    Ignored{"hidden menu", [](Menu& menu, MenuItem&) { menu.setVisible(false); }}),
    kit::CaseName());

TEST_F(MenuTest, TheItemIsSelectedOnlyWhileTheFingerIsOnIt) {
  MenuItem* item = addItem(Vec2(320, 480), Size(200, 100), "item");
  kit.touchDown(Vec2(320, 480));
  EXPECT_TRUE(item->isSelected());
  // The item spans y 430 to 530, so 700 is off it, while the next point (330, 490) is on it again.
  // Coming back with the same finger selects it once more.
  kit.touchMove(Vec2(320, 700));
  EXPECT_FALSE(item->isSelected());
  kit.touchMove(Vec2(330, 490));
  EXPECT_TRUE(item->isSelected());
  kit.touchUp(Vec2(330, 490));
  EXPECT_FALSE(item->isSelected());
  EXPECT_EQ(taps, std::vector<std::string>{"item"});
}

TEST_F(MenuTest, ALiftOutsideTheItemDoesNotFire) {
  addItem(Vec2(320, 480), Size(200, 100), "item");
  kit.touchDown(Vec2(320, 480));
  kit.touchMove(Vec2(330, 485));
  // No move is sent to this point first, so the item is still selected when the lift arrives. The
  // lift's own position has to decide.
  kit.touchUp(Vec2(320, 700));
  EXPECT_TRUE(taps.empty());
}

TEST_F(MenuTest, TheFrontMostOfOverlappingItemsTakesTheTap) {
  addItem(Vec2(320, 480), Size(200, 100), "back", 1);
  addItem(Vec2(340, 480), Size(200, 100), "front", 2);
  // The items span x 220 to 420 and 240 to 440, so 330 lies on both and only the z order, 2 over
  // 1, decides.
  kit.tap(Vec2(330, 480));
  EXPECT_EQ(taps, std::vector<std::string>{"front"});
}

TEST_F(MenuTest, FadingOrTintingTheMenuFadesAndTintsItsItems) {
  MenuItem* item = addItem(Vec2(320, 480), Size(200, 100), "item");
  // The picture is a grandchild of the menu, so the values have to pass through the item to reach
  // it.
  auto picture = Node::create();
  item->addChild(picture);
  Node* menu = item->getParent();
  menu->setOpacity(0);
  menu->setColor(engine::Color3B::RED);
  EXPECT_EQ(picture->getDisplayedOpacity(), 0);
  EXPECT_EQ(picture->getDisplayedColor(), engine::Color3B::RED);
}

TEST_F(MenuTest, ACallbackMayRemoveItsOwnMenu) {
  RefPtr<MenuItem> item = MenuItem::create([](MenuItem* sender) { sender->getParent()->removeFromParent(); });
  item->setContentSize(Size(200, 100));
  item->setPosition(Vec2(320, 480));
  MenuItem* tapped = item.get();
  // The reference is moved into the menu, so the test holds none of its own. Removing the menu in
  // the callback may therefore free the item whose callback is still running.
  kit.scene()->addChild(Menu::create({std::move(item)}));
  kit.tap(tapped);
  kit.step();
  EXPECT_EQ(kit.scene()->getChildrenCount(), 0u);
}

TEST_F(MenuTest, ACallbackMayReplaceTheScene) {
  engine::Scene* first = kit.scene();
  RefPtr<MenuItem> item =
      MenuItem::create([](MenuItem*) { engine::Director::getInstance()->replaceScene(engine::Scene::create()); });
  item->setContentSize(Size(200, 100));
  item->setPosition(Vec2(320, 480));
  MenuItem* tapped = item.get();
  first->addChild(Menu::create({std::move(item)}));
  kit.tap(tapped);
  // The step gives the director a frame in which to make the switch the callback asked for.
  kit.step();
  EXPECT_NE(kit.scene(), first);
  // The tap lands where the old item was and must cope with that item's scene having been
  // replaced.
  kit.tap(Vec2(320, 480));
}

}  // namespace
