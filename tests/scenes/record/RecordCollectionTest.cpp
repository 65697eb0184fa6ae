/*
 * Exercises the collection tab of the record screen: the grid of food icons, the card behind an
 * unlocked one, and the dialogs that switch a food off and on for taru power. The tests prepare
 * collections, foods and the player through the Game singleton and only then open the screen and
 * tap by name. Results are read from labels and pictures, from the game's objects and from
 * storage; a relaunch in between shows what was really saved.
 */
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "frame/Game.h"
#include "rules/Collection.h"
#include "rules/CollectionManager.h"
#include "rules/FoodManager.h"
#include "rules/Player.h"
#include "scenes/record/FoodCard.h"
#include "scenes/record/RecordScene.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/Overlaps.h"
#include "tests/kit/Readback.h"
#include "tests/kit/UiReadback.h"
#include "tests/scenes/record/RecordSceneFixture.h"

namespace {

constexpr const char* kTaruPowerKey = "ANOTHER_FOOD_LEFT";
// The catalogue's first category holds 19 foods, so the second category starts at grid index 19: the fifth
// cell of the fourth row.
constexpr int kFirstCategorySize = 19;

// Holds the helpers without deriving from a gtest class, so that the plain and the parameterised
// suite can each add their own gtest base.
class RecordCollectionFixture : public RecordSceneFixture {
 protected:
  // These accessors ask the Game singleton at every call, so after kit.relaunch() they reach the
  // new game. A reference kept from before would belong to the old one.
  Collection& collection(int c, int f) { return *Game::getInstance()->getCollectionManager()->getCollection(c, f); }
  FoodInfo& food(int c, int f) { return *Game::getInstance()->getFoodManager()->getAllFoods()[c].foods[f]; }
  Player& player() { return *Game::getInstance()->getPlayer(); }

  // Opens the screen on the collection tab and the card of food (c, f), eaten once.
  void openCard(int c, int f) {
    // Has to come before open(): outside cheat mode a food never eaten gets a blank picture in
    // place of its named button, and the tap below would have no target.
    collection(c, f).recordEaten();
    open();
    tapNamed("record.tab.collection");
    tapNamed(foodName(c, f));
  }

  static std::string foodName(int c, int f) { return "record.food." + std::to_string(c) + "." + std::to_string(f); }

  // The card's labels are reached by tag among the siblings of its back button. The cast is
  // unchecked, so pass only tags of labels; tag 100, for example, is the food's picture.
  std::string cardText(int tag) {
    return static_cast<engine::Label*>(kit.named("record.card.back")->getParent()->getChildByTag(tag))->getString();
  }
  bool cardShows(int tag) { return kit::isShown(kit.named("record.card.back")->getParent()->getChildByTag(tag)); }
  engine::Node* noShowMark(int c, int f) { return collection(c, f).noEatMark; }
};

class RecordCollectionTest : public RecordCollectionFixture, public testing::Test {};

TEST_F(RecordCollectionTest, TheGridRunsCategoryAfterCategoryWithLockedFoodsBlank) {
  collection(0, 0).recordEaten();
  collection(1, 0).recordEaten();
  open();
  tapNamed("record.tab.collection");
  // Row boxes of five cells: the cell of grid index j is child j % 5 of row j / 5.
  engine::Node* rows = kit.named("record.food.0.0")->getParent()->getParent()->getParent();
  auto cell = [&](int j) { return rows->getChildren()[j / 5]->getChildren()[j % 5]->getChildren()[0].get(); };
  EXPECT_EQ(cell(0)->getName(), "record.food.0.0");
  EXPECT_EQ(cell(kFirstCategorySize)->getName(), "record.food.1.0");
  EXPECT_EQ(kit::shownPictureName(cell(kFirstCategorySize)), "clct_icon/clct_02_001.png");
  auto* locked = dynamic_cast<engine::Sprite*>(cell(1));
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->getPictureName(), "clct_icon/clct_00_000.png");
  // 119 foods in rows of five.
  EXPECT_EQ(rows->getChildrenCount(), 24u);
  // 23 full rows hold 115 foods, which leaves four for the last row.
  EXPECT_EQ(rows->getChildren().back()->getChildrenCount(), 4u);
}

TEST_F(RecordCollectionTest, OpeningACardClearsTheNewMarkForGood) {
  collection(0, 2).recordEaten();
  open();
  tapNamed("record.tab.collection");
  engine::Node* newMark = kit.named(foodName(0, 2))->getChildByTag(100);
  EXPECT_TRUE(kit::isShown(newMark));
  tapNamed(foodName(0, 2));
  EXPECT_FALSE(newMark->isVisible());
  EXPECT_TRUE(screen().isFoodCardOpen());
  // collection() reads the new game after this, so the check is of the saved state and not of the
  // object changed above.
  kit.relaunch();
  EXPECT_FALSE(collection(0, 2).isNew());
}

TEST_F(RecordCollectionTest, ARelaunchWithTheCardOpenLeavesNoScreenOnTheOldGame) {
  openCard(0, 1);
  kit.relaunch();
  EXPECT_EQ(kit.findByName("record.card.back"), nullptr) << kit::dumpTree(kit.scene());
}

TEST_F(RecordCollectionTest, TheCardShowsTheFoodAndHidesUnseenCauses) {
  collection(0, 1).addEat();
  collection(0, 1).addDeath();
  collection(0, 1).unlockDeathCause(1);
  openCard(0, 1);
  EXPECT_EQ(
      static_cast<engine::Sprite*>(kit.named("record.card.back")->getParent()->getChildByTag(100))->getPictureName(),
      "food01_002.png");
  EXPECT_EQ(cardText(101), food(0, 1).name);
  // Two meals: addEat() above and recordEaten() inside openCard(). The single addDeath() gives the
  // 1 below.
  EXPECT_EQ(cardText(102), "2");
  EXPECT_EQ(cardText(103), "1");
  EXPECT_EQ(cardText(104), "死因1");
  EXPECT_EQ(cardText(105), "????????");
  // The text of cause n has tag 105 + 2 * n, so the unlocked cause 1 is at 107, while causes 0 and
  // 2, at 105 and 109, keep their question marks.
  EXPECT_EQ(cardText(107), food(0, 1).causesOfDeath[1]);
  EXPECT_EQ(cardText(109), "????????");
  EXPECT_FALSE(kit::isShown(kit.named("record.grid")));
  EXPECT_FALSE(kit::isShown(kit.named("record.taruPower")));

  tapNamed("record.card.back");
  EXPECT_FALSE(screen().isFoodCardOpen());
  EXPECT_TRUE(kit::isShown(kit.named("record.grid")));
  EXPECT_TRUE(screen().isCollectionTabShown());
}

TEST_F(RecordCollectionTest, AFoodWithoutDeathPicturesShowsNoCausesAndAPricelessClassKeepsTheLastPrice) {
  // A 0 in the first place of deathImages makes the card treat the food as having no causes at
  // all. Class 0 has no price, so the price label isn't given a new one. Both are set before the
  // card is filled.
  food(0, 0).deathImages[0] = 0;
  food(0, 0).foodCategory = 0;
  openCard(0, 0);
  EXPECT_EQ(cardText(104), "死因なし");
  for (int tag = 105; tag <= 109; ++tag) EXPECT_FALSE(cardShows(tag)) << tag;
  // No card opened before: the price is 0, printed in two places.
  EXPECT_EQ(
      static_cast<engine::Label*>(kit.named("record.card.switchOff")->getParent()->getChildByTag(110))->getString(),
      " 0");
}

TEST_F(RecordCollectionTest, CheatModeShowsEveryIconAndEveryCause) {
  // The mode is set before the screen opens. No food is eaten in this test, so the icon tapped
  // below has its name only because of the mode.
  Game::getInstance()->setMode(GameMode::Cheat);
  open();
  tapNamed("record.tab.collection");
  EXPECT_EQ(kit.find([](const engine::Node& node) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    return sprite && sprite->getPictureName() == "clct_icon/clct_00_000.png";
  }),
            nullptr);
  tapNamed(foodName(0, 4));
  for (int n = 0; n < 3; ++n) EXPECT_EQ(cardText(105 + 2 * n), food(0, 4).causesOfDeath[n]);
}

// One food class and one amount of taru power to pay with. afterSwitchOff is not read when
// affordable is false, since the test returns before that check.
struct SwitchCase {
  const char* what;
  int foodCategory;
  int taruPower;
  bool affordable;
  int afterSwitchOff;
};

class SwitchingOff : public RecordCollectionFixture, public testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchingOff, CostsTheClassPriceAndSwitchingOnPaysItBack) {
  const SwitchCase& c = GetParam();
  // The class is overwritten so that the price follows from the case and not from the catalogue's
  // entry for this food.
  food(0, 3).foodCategory = c.foodCategory;
  player().anotherFoodCount = c.taruPower;
  openCard(0, 3);
  tapNamed("record.card.switchOff");
  EXPECT_TRUE(kit::isShown(kit.named("record.switchOffDialog")));
  EXPECT_TRUE(kit::dimsTheScreen(kit.named("record.switchOffDialog"))) << "as the other dialogs, it dims the screen";
  EXPECT_EQ(kit::isShown(kit.named("record.switchOff.ok")), c.affordable);
  // Just one of the two OK buttons may be seen: the greyed one is opaque when the price can't be
  // paid and fully transparent when it can.
  EXPECT_EQ(kit::shownOpacity(kit.named("record.switchOff.greyedOk")), c.affordable ? 0 : 255);
  if (!c.affordable) {
    tapNamed("record.switchOff.cancel");
    EXPECT_FALSE(kit::isShown(kit.named("record.switchOffDialog")));
    EXPECT_FALSE(collection(0, 3).toggledNoEat());
    EXPECT_EQ(player().anotherFoodCount, c.taruPower);
    return;
  }
  tapNamed("record.switchOff.ok");
  EXPECT_TRUE(collection(0, 3).toggledNoEat());
  // The price has to be in storage as soon as OK is tapped, without a relaunch. The default of -1
  // tells a missing key from a stored 0.
  EXPECT_EQ(storedInt(kTaruPowerKey, -1), c.afterSwitchOff);
  EXPECT_TRUE(noShowMark(0, 3)->isVisible());
  EXPECT_TRUE(kit::isShown(kit.named("record.card.stamp")));
  EXPECT_FALSE(kit::isShown(kit.named("record.card.switchOff")));

  tapNamed("record.card.switchOn");
  tapNamed("record.switchOn.ok");
  EXPECT_FALSE(collection(0, 3).toggledNoEat());
  // The whole price comes back: class 4 goes from 100 to 40 and returns to 100.
  EXPECT_EQ(storedInt(kTaruPowerKey, -1), c.taruPower);
  EXPECT_FALSE(noShowMark(0, 3)->isVisible());
  tapNamed("record.card.back");
  EXPECT_EQ(static_cast<engine::Label*>(kit.named("record.taruPower"))->getString(), std::to_string(c.taruPower));

  kit.relaunch();
  EXPECT_FALSE(collection(0, 3).toggledNoEat());
  EXPECT_EQ(Game::getInstance()->getPlayer()->anotherFoodCount, c.taruPower);
}

// The price is taruPower less afterSwitchOff: 70 for class 2, 100 - 40 = 60 for class 4 and 95 -
// 15 = 80 for class 6. 70 against 70 shows that the exact amount is enough.
INSTANTIATE_TEST_SUITE_P(Cases, SwitchingOff,
                         testing::Values(SwitchCase{"class 1 with 49 is too little", 1, 49, false, 0},
                                         SwitchCase{"class 2 with exactly 70 leaves 0", 2, 70, true, 0},
                                         SwitchCase{"class 4 with 100 leaves 40", 4, 100, true, 40},
                                         SwitchCase{"class 6 with 95 leaves 15", 6, 95, true, 15}),
                         kit::CaseName());

TEST_F(RecordCollectionTest, ASwitchedOffFoodStaysOffAfterRelaunchAndIsNeverDrawn) {
  player().anotherFoodCount = 200;
  openCard(0, 0);
  tapNamed("record.card.switchOff");
  tapNamed("record.switchOff.ok");
  kit.relaunch();
  ASSERT_TRUE(collection(0, 0).toggledNoEat());
  EXPECT_EQ(Game::getInstance()->getPlayer()->anotherFoodCount, 150);
  // A single draw could miss the food by chance, so the draw is repeated.
  for (int draw = 0; draw < 200; ++draw) {
    FoodInfo* drawn = Game::getInstance()->getFoodManager()->getRandomFood(1, 0);
    ASSERT_NE(drawn, nullptr);
    // arrayNumber and Id count from 1, while collection(c, f) counts from 0, so the pair 1 and 1
    // is the food switched off as (0, 0).
    EXPECT_FALSE(drawn->arrayNumber == 1 && drawn->Id == 1) << "draw " << draw;
  }
}

TEST_F(RecordCollectionTest, TheCancelledSwitchOnChangesNothing) {
  player().anotherFoodCount = 60;
  // Switches the food off directly, without the dialog and its price, so the count is still 60 and
  // a wrong refund on cancel would show.
  collection(0, 5).setNoEat(true);
  openCard(0, 5);
  EXPECT_TRUE(kit::isShown(kit.named("record.card.switchOn")));
  tapNamed("record.card.switchOn");
  tapNamed("record.switchOn.cancel");
  EXPECT_FALSE(kit::isShown(kit.named("record.switchOnDialog")));
  EXPECT_TRUE(collection(0, 5).toggledNoEat());
  EXPECT_EQ(player().anotherFoodCount, 60);
}

}  // namespace
