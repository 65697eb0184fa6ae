/*
 * Plays days of a SurvivalRun against a catalogue built in code and checks the vitals, the earned
 * points, the reason for death and the collection. The fixture's build makes the foods, the
 * collection over them and then the run that uses both together with the player, and starts the
 * first day. A test ends a day with eat, leave or findNothing, each of which tells whether the
 * player lives, and calls nextDay to draw the next one. The random generator is seeded in build,
 * so the draws repeat from one execution to the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "rules/CollectionManager.h"
#include "rules/FoodManager.h"
#include "rules/Player.h"
#include "rules/SurvivalRun.h"
#include "tests/rules/Catalogue.h"
#include "tests/rules/StoreFixture.h"

namespace {

// Enough to pay for two helps at 10 each.
constexpr int kStartingTaruPower = 20;

// The one food every ordinary category holds; it changes no vital, so a test counts the drains alone.
struct FoodKind {
  int risk = 0;
  int points = 0;
  // The first day on which the food can be drawn; a later one makes the days before it days of
  // nothing found.
  int daysToAppeared = 1;
};

FoodKind withPoints(int points) {
  FoodKind kind;
  kind.points = points;
  return kind;
}

// Six ordinary categories of `perCategory` copies of one food, numbered as the data file numbers them, and a
// nothing-found category whose entry has death picture 6.
std::unique_ptr<FoodManager> catalogueOf(const FoodKind& kind, int perCategory = 1) {
  auto foods = std::make_unique<FoodManager>();
  for (int c = 0; c < FoodManager::kOrdinaryCategoryCount; ++c) {
    std::vector<std::unique_ptr<FoodInfo>> entries;
    for (int i = 0; i < perCategory; ++i) {
      std::unique_ptr<FoodInfo> food = catalogue::food("normal", kind.daysToAppeared, kind.risk);
      // Numbers count from 1 as in the data file, whereas positions count from 0; collectionOf
      // takes the 1 off again.
      food->arrayNumber = c + 1;
      food->Id = i + 1;
      food->name = "food " + std::to_string(c + 1) + "-" + std::to_string(i + 1);
      food->turupowerpoint = kind.points;
      food->causesOfDeath = {"cause 0", "cause 1", "cause 2"};
      // Picture and cause go together by index, so cause 1 has picture 5. Three different pictures
      // let a test see which cause was used.
      food->deathImages = {3, 5, 7};
      entries.push_back(std::move(food));
    }
    foods->addCategory(std::move(entries));
  }
  std::vector<std::unique_ptr<FoodInfo>> nothing;
  nothing.push_back(catalogue::food("normal", FoodManager::kNothingFoundDay));
  nothing.back()->arrayNumber = FoodManager::kNothingFoundCategory + 1;
  nothing.back()->Id = 1;
  // Differs from 0, the picture of starvation, so a starved run that wrongly took the entry's
  // picture would be noticed.
  nothing.back()->deathImage = 6;
  // Added after the ordinary categories because its place in the list is what identifies it.
  foods->addCategory(std::move(nothing));
  return foods;
}

class SurvivalRunTest : public StoreFixture {
 protected:
  // Every draw logs a line; a run of days would bury the test's own output.
  void SetUp() override {
    StoreFixture::SetUp();
    engine::setLogMuted(true);
  }
  void TearDown() override {
    // The mute is global and would outlast this fixture, silencing the log for tests that run
    // later.
    engine::setLogMuted(false);
    StoreFixture::TearDown();
  }

  void build(const FoodKind& kind, int perCategory = 1) {
    srand48(11);
    foods = catalogueOf(kind, perCategory);
    // The order matters: the collection is built over the finished catalogue, the foods are then
    // told of it, and the run needs both before start draws the first day.
    collections = std::make_unique<CollectionManager>(foods->getAllFoods());
    foods->setCollectionManager(collections.get());
    run = std::make_unique<SurvivalRun>(*foods, player, *collections);
    run->start();
  }

  // Category 3, food 2 of the catalogue is entry (2, 1) here. The food must be a numbered one from
  // the catalogue.
  Collection& collectionOf(const FoodInfo& food) {
    return *collections->getCollection(food.arrayNumber - 1, food.Id - 1);
  }

  std::unique_ptr<FoodManager> foods;
  std::unique_ptr<CollectionManager> collections;
  Player player{kStartingTaruPower, 0, 0};
  // Declared last so that it is destroyed first, while the foods, collection and player it was
  // built with still exist.
  std::unique_ptr<SurvivalRun> run;
};

TEST_F(SurvivalRunTest, StartingARunResetsThePlayerAndDrawsTheDay) {
  build({});
  // Spoils the vitals, the death flag and the earnings of the run that build started, so that the
  // second start has something to undo.
  player.stamina = 3;
  player.isDead = true;
  run->earnedTaruPower = 9;
  run->start();
  EXPECT_EQ(run->day, 1);
  EXPECT_EQ(player.stamina, Player::kStartStamina);
  EXPECT_FALSE(player.isDead);
  EXPECT_EQ(run->earnedTaruPower, 0);
  ASSERT_NE(run->currentFood, nullptr);
  EXPECT_NE(run->leftFood, nullptr);
  EXPECT_NE(run->rightFood, nullptr);
  EXPECT_FALSE(run->isNothingFoundDay());
  run->nextDay();
  EXPECT_EQ(run->day, 2);
}

TEST_F(SurvivalRunTest, TaruPowerOfFoodsEatenAndSurvivedIsCreditedAtStarvation) {
  build(withPoints(5));
  EXPECT_TRUE(run->eat());
  run->nextDay();
  EXPECT_TRUE(run->eat());
  EXPECT_EQ(run->earnedTaruPower, 10);
  // Earnings are held in the run and reach the player only when it ends, so the player still has
  // 20 here after earning 10.
  EXPECT_EQ(player.getAnotherFoodCount(), kStartingTaruPower) << "credited before the run ended";

  // Leaving drains 100/50 to 60/10, 20/0, then starves.
  for (int day = 3; day <= 4; ++day) {
    run->nextDay();
    EXPECT_TRUE(run->leave());
  }
  run->nextDay();
  EXPECT_FALSE(run->leave());
  // The third day of leaving begins with the stomach at 0, which is what makes its drain the
  // heavier one.
  EXPECT_TRUE(run->stomachWasEmpty);
  EXPECT_EQ(run->day, 5);
  EXPECT_EQ(player.getAnotherFoodCount(), kStartingTaruPower + 10);
  EXPECT_EQ(run->deathReason, SurvivalRun::kStarvedReason);
  EXPECT_EQ(run->deathDescription, SurvivalRun::kStarvedDescription);
}

TEST_F(SurvivalRunTest, AFoodThatKillsEarnsNothingAndIsRecordedAsDeathThenAsEaten) {
  FoodKind deadly = withPoints(7);
  deadly.risk = 100;
  build(deadly);
  // Taken before eating, so that the checks below refer to the food that killed.
  FoodInfo& food = *run->currentFood;
  EXPECT_FALSE(run->eat());

  EXPECT_EQ(run->earnedTaruPower, 0);
  EXPECT_EQ(player.getAnotherFoodCount(), kStartingTaruPower);
  EXPECT_FALSE(player.isStarved);
  EXPECT_EQ(run->deathReason, food.name);
  // The cause is picked by a draw, so the test asks which one it was and expects the text, the
  // picture and the unlocked cause to share that index.
  int cause = food.getDeadCauseIndex();
  EXPECT_EQ(run->deathDescription, food.causesOfDeath[cause]);
  EXPECT_EQ(run->deathPicture, food.deathImages[cause]);

  Collection& collection = collectionOf(food);
  EXPECT_TRUE(collection.isUnlock());
  EXPECT_TRUE(collection.isNew());
  // A deadly meal counts as eaten as well as a death.
  EXPECT_EQ(collection.getEat(), 1);
  EXPECT_EQ(collection.getDeath(), 1);
  EXPECT_TRUE(collection.isUnlockDeathCause(cause));
}

// Categories of three foods each, so that a mix-up of category and position lands on another entry.
TEST_F(SurvivalRunTest, EatingCountsOnTheEatenFoodsOwnCollectionEntry) {
  build({}, 3);
  // The food has no risk and changes no vital, so the player can eat for 30 days without dying.
  for (int day = 0; day < 30; ++day) {
    FoodInfo& food = *run->currentFood;
    int before = collectionOf(food).getEat();
    ASSERT_TRUE(run->eat());
    EXPECT_EQ(collectionOf(food).getEat(), before + 1) << food.name;
    run->nextDay();
  }
  int total = 0;
  for (const Food& category : foods->getAllFoods()) {
    for (const FoodInfo* food : category.foods) total += collectionOf(*food).getEat();
  }
  // The check inside the loop would miss a meal that was also counted on a second entry; the sum
  // over the whole catalogue would then exceed 30.
  EXPECT_EQ(total, 30);
}

TEST_F(SurvivalRunTest, LeavingAFoodRecordsNothingInTheCollection) {
  build({});
  FoodInfo& food = *run->currentFood;
  EXPECT_TRUE(run->leave());
  EXPECT_FALSE(collectionOf(food).isUnlock());
  EXPECT_EQ(collectionOf(food).getEat(), 0);
}

// Nothing appears before day 10, so every day finds nothing and drains 20 of each vital: 80, 60, 40, 20, 0.
TEST_F(SurvivalRunTest, DaysOfNothingFoundStarveOnTheFifth) {
  FoodKind late;
  late.daysToAppeared = 10;
  build(late);
  for (int day = 1; day <= 4; ++day) {
    ASSERT_TRUE(run->isNothingFoundDay()) << "day " << day;
    EXPECT_TRUE(run->findNothing());
    run->nextDay();
  }
  // Four days have left 20 stamina, and the fifth takes the last of it.
  ASSERT_TRUE(run->isNothingFoundDay());
  EXPECT_FALSE(run->findNothing());
  EXPECT_EQ(run->day, 5);
  EXPECT_TRUE(player.isStarved);
  EXPECT_EQ(run->deathReason, SurvivalRun::kStarvedReason);
  // Starvation has the default picture, whatever the day's entry holds.
  EXPECT_EQ(run->deathPicture, 0);
}

TEST_F(SurvivalRunTest, LoweringTheRiskPaysAndDrawsOneOfEightStepsOfTen) {
  build({});
  player.anotherFoodCount = 1000 * Player::kTaruPowerCost;
  std::set<int> drawn;
  // A set drops repeats, so it ends up holding just the different steps drawn. The 200 calls cost
  // one help each, leaving 800 of the 1000 paid for.
  for (int i = 0; i < 200; ++i) drawn.insert(run->lowerRisk());
  EXPECT_EQ(drawn, (std::set<int>{10, 20, 30, 40, 50, 60, 70, 80}));
  EXPECT_EQ(player.getAnotherFoodCount(), 800 * Player::kTaruPowerCost);
}

TEST_F(SurvivalRunTest, AHelpThePlayerCannotPayForChangesAndDrawsNothing) {
  build({});
  player.anotherFoodCount = Player::kTaruPowerCost - 1;
  FoodInfo* food = run->currentFood;
  srand48(5);
  EXPECT_EQ(run->lowerRisk(), 0);
  EXPECT_FALSE(run->takeAnotherFood());
  // After the same seed the first number is the same, so the two can match only if the refused
  // helps drew nothing in between.
  long next = lrand48();
  srand48(5);
  EXPECT_EQ(next, lrand48()) << "a refused help took a draw";
  EXPECT_EQ(player.getAnotherFoodCount(), Player::kTaruPowerCost - 1);
  EXPECT_EQ(run->currentFood, food);
}

TEST_F(SurvivalRunTest, TheReductionComesOffTheDaysRiskDownToZero) {
  build({});
  const struct {
    int risk;
    int reduction;
    int after;
  } cases[] = {{70, 30, 40}, {25, 40, 0}, {80, 80, 0}, {100, 10, 90}};
  // Taking 40 off a risk of 25 would give -15, which is held at 0.
  for (const auto& c : cases) {
    run->currentFood->currentRisk = c.risk;
    run->applyRiskReduction(c.reduction);
    EXPECT_EQ(run->currentFood->currentRisk, c.after) << c.risk << " - " << c.reduction;
  }
}

// Categories of three foods, so that the day's food and its alternatives are likely different entries.
TEST_F(SurvivalRunTest, AnotherFoodPaysThenMakesTheChosenAlternativeTheDaysFood) {
  build({}, 3);
  EXPECT_TRUE(run->takeAnotherFood());
  // Asking for another food only pays, 20 down to 10; the day's food changes when takeAlternative
  // is called.
  EXPECT_EQ(player.getAnotherFoodCount(), kStartingTaruPower - Player::kTaruPowerCost);
  FoodInfo* left = run->leftFood;
  FoodInfo* right = run->rightFood;
  run->takeAlternative(SurvivalRun::Side::kLeft);
  EXPECT_EQ(run->currentFood, left);
  run->takeAlternative(SurvivalRun::Side::kRight);
  EXPECT_EQ(run->currentFood, right);
  EXPECT_EQ(run->leftFood, left) << "taking one draws no new alternatives";
}

}  // namespace

TEST_F(SurvivalRunTest, EatingOnADayWithoutAFoodPlaysAsNothingFound) {
  build({});
  // With no food to eat, the day costs what finding nothing costs, 20 from each vital: 100/50
  // becomes 80/30, and nothing is earned.
  run->currentFood = nullptr;
  EXPECT_TRUE(run->eat());
  EXPECT_EQ(player.stamina, 80);
  EXPECT_EQ(player.stomach, 30);
  EXPECT_EQ(run->earnedTaruPower, 0);
}
