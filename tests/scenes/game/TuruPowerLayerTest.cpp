/*
 * Plays the taru power dialog of the game screen on a fixture that taps buttons by name and reads
 * back the count, the stored value, the day's food and the buttons on show. Spending ten either
 * lowers the current risk or offers two other foods, one of which becomes the day's food. Both
 * choices replay the day transition, so a test has to finish it before it can use the screen's
 * buttons again. Cancelling spends nothing.
 */
#include <gtest/gtest.h>

#include "rules/FoodInfo.h"
#include "rules/Player.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/TuruPowerLayer.h"
#include "tests/kit/Readback.h"
#include "tests/scenes/game/GameSceneFixture.h"

namespace {

constexpr const char* kTaruPowerKey = "ANOTHER_FOOD_LEFT";

class TuruPowerLayerTest : public testing::Test {
 protected:
  // Opens a game screen with `count` taru power and waits until the day can be chosen.
  void openWith(int count) {
    // The count has to be in place before the screen opens, as it settles which of the two buttons
    // comes up. Callers pass at least 10, or the check at the end fails.
    f.player().anotherFoodCount = count;
    f.open();
    f.finishTransition();
    ASSERT_TRUE(f.enabled("taruPower"));
  }

  bool dialogShown() const { return kit::isShown(f.kit.named("taruPowerDialog")); }

  GameSceneFixture f;
};

TEST_F(TuruPowerLayerTest, LoweringTheRiskSpendsTenAtOnceAndReplaysTheDay) {
  openWith(10);
  // 25 is less than the reduction of 30 drawn below, so the test covers the lower bound too: 25 -
  // 30 ends at 0 and not at -5.
  f.food().currentRisk = 25;
  f.kit.tapNamed("taruPower");
  ASSERT_TRUE(dialogShown());
  f.kit.tapNamed("taruLowerRisk");

  EXPECT_EQ(f.player().getAnotherFoodCount(), 0);
  EXPECT_EQ(f.storedInt(kTaruPowerKey, -1), 0);
  TuruPowerLayer& dialog = *f.screen().getTuruPowerLayer();
  EXPECT_EQ(dialog.getChoiceMode(), TuruPowerLayer::kLowerRisk);
  // Seed 1 draws a reduction of 30.
  EXPECT_EQ(dialog.getRiskReduction(), 30);
  EXPECT_EQ(f.text("taruReduction"), "30%");
  EXPECT_FALSE(kit::isShown(f.kit.named("taruLowerRisk")));

  f.kit.tapNamed("taruOk");
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(f.food().currentRisk, 0);
  EXPECT_EQ(f.text("riskValue"), "0%");
  // The day transition plays again: busy, then the buttons, and no taru power left for its button.
  EXPECT_TRUE(f.screen().getIsBusy());
  f.finishTransition();
  EXPECT_FALSE(f.screen().getIsBusy());
  EXPECT_TRUE(f.enabled("eat"));
  EXPECT_FALSE(kit::isShown(f.kit.named("taruPower")));
  EXPECT_TRUE(f.shownAndOpaque("taruPowerNone"));
}

TEST_F(TuruPowerLayerTest, TakingTheLeftFoodMakesItTheDaysFoodAndDrawsNewAlternatives) {
  openWith(25);
  // Index 1 is the food on the dialog's left and index 0 the one on its right. Both pointers are
  // taken now because the choice draws new alternatives into these places.
  FoodInfo* left = f.screen().getFood(1);
  FoodInfo* right = f.screen().getFood(0);
  f.kit.tapNamed("taruPower");
  f.kit.tapNamed("taruOtherFood");
  EXPECT_EQ(f.player().getAnotherFoodCount(), 15);
  EXPECT_EQ(f.picture("taruLeft"), "turupower/sub_silhouette/food_turu02_006.png");
  EXPECT_EQ(f.picture("taruRight"), "turupower/sub_silhouette/food_turu03_003.png");
  const int risk = left->currentRisk;

  f.kit.tapNamed("taruLeft");
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(&f.food(), left);
  EXPECT_EQ(f.text("foodName"), left->name);
  EXPECT_EQ(f.text("riskValue"), std::to_string(risk) + "%");
  EXPECT_EQ(f.picture("foodPicture"), "food02_006.png");
  // New alternatives for the same day: the silhouettes of the next opening are theirs.
  EXPECT_EQ(f.screen().getRun().day, 1);
  // One changed place is enough, since a new draw may bring back the same food in the other.
  EXPECT_TRUE(f.screen().getFood(1) != left || f.screen().getFood(0) != right);
  EXPECT_TRUE(f.screen().getIsBusy());
  f.finishTransition();
  EXPECT_TRUE(f.enabled("taruPower"));
}

TEST_F(TuruPowerLayerTest, CancelRightAfterOpeningSpendsNothing) {
  openWith(10);
  f.kit.tapNamed("taruPower");
  f.kit.tapNamed("taruCancel");
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(f.player().getAnotherFoodCount(), 10);
  EXPECT_EQ(f.storedInt(kTaruPowerKey, -1), 10);
  EXPECT_TRUE(f.enabled("taruPower"));
  EXPECT_TRUE(f.enabled("eat"));
}

TEST_F(TuruPowerLayerTest, OpeningAgainStartsFromTheGreeting) {
  // 30 pays for one choice and leaves 20, so the button is still enabled for the second opening.
  openWith(30);
  f.kit.tapNamed("taruPower");
  f.kit.tapNamed("taruOtherFood");
  f.kit.tapNamed("taruRight");
  f.finishTransition();
  f.kit.tapNamed("taruPower");
  TuruPowerLayer& dialog = *f.screen().getTuruPowerLayer();
  EXPECT_EQ(dialog.getChoiceMode(), TuruPowerLayer::kNothingChosen);
  EXPECT_TRUE(kit::isShown(f.kit.named("taruLowerRisk")));
  EXPECT_FALSE(kit::isShown(f.kit.named("taruLeft")));
  EXPECT_FALSE(kit::isShown(f.kit.named("taruOk")));
  EXPECT_EQ(f.text("taruCount"), "20");
}

TEST_F(TuruPowerLayerTest, BelowTenTheButtonIsTheGreyedPicture) {
  // openWith() can't be used here, as it insists on an enabled button. 9 is the highest count that
  // falls short of ten.
  f.player().anotherFoodCount = 9;
  f.open();
  f.finishTransition();
  EXPECT_FALSE(kit::isShown(f.kit.named("taruPower")));
  EXPECT_TRUE(f.shownAndOpaque("taruPowerNone"));
}

}  // namespace
