/*
 * Checks how one day changes a Player's stamina and stomach and whether the player survives it.
 * The tests write the vitals directly, call the method for one kind of day and compare its result,
 * which is true while the player lives, with the vitals and the two death flags. A day of not
 * eating or of finding nothing can only starve the player, while eating can only kill by a random
 * roll against the food's current risk. The last tests cover the count that pays for helps, which
 * outlives a run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "rules/FoodInfo.h"
#include "rules/Player.h"

namespace {
struct Vitals {
  int stamina;
  int stomach;
};

enum class Day { NotEat, NoFood };

struct DayCase {
  const char* name;
  Day day;
  Vitals before;
  Vitals after;
  bool alive;
};

TEST(PlayerTest, RunStartsWithStamina100AndStomach50) {
  Player player(20, 600, 40);
  EXPECT_EQ(player.stamina, 100);
  EXPECT_EQ(player.stomach, 50);
  EXPECT_FALSE(player.isDead);
  EXPECT_FALSE(player.isStarved);
  EXPECT_EQ(player.getAnotherFoodCount(), 20);
  EXPECT_EQ(player.movieTimer, 600);
  EXPECT_EQ(player.movieTimerDay, 40);
}

TEST(PlayerTest, DaysWithoutEatingDrainVitalsAndStarveAtZeroStamina) {
  // Not eating takes 40 from each vital, but 80 stamina if the stomach was already empty that
  // morning: 60/10 goes to 20/0, and only the next day costs 80. Finding nothing takes 20 from
  // each. Results below zero are raised to 0, and a stamina of exactly 0 is death, so 21 survives
  // a day of nothing and 20 does not.
  const DayCase cases[] = {
      {"not eating from the start", Day::NotEat, {100, 50}, {60, 10}, true},
      {"stomach not yet empty drains forty", Day::NotEat, {60, 10}, {20, 0}, true},
      {"empty stomach drains eighty, raised to zero", Day::NotEat, {20, 0}, {0, 0}, false},
      {"forty stamina starves", Day::NotEat, {40, 30}, {0, 0}, false},
      {"negative stamina starves", Day::NotEat, {-10, 150}, {0, 110}, false},
      {"nothing found leaves one", Day::NoFood, {21, 50}, {1, 30}, true},
      {"nothing found at twenty starves", Day::NoFood, {20, 50}, {0, 30}, false},
      {"nothing found empties a small stomach", Day::NoFood, {100, 5}, {80, 0}, true},
  };
  for (const DayCase& c : cases) {
    Player player(0, 0, 0);
    player.stamina = c.before.stamina;
    player.stomach = c.before.stomach;
    bool alive = c.day == Day::NotEat ? player.notEatFood() : player.noFood();
    EXPECT_EQ(alive, c.alive) << c.name;
    EXPECT_EQ(player.stamina, c.after.stamina) << c.name;
    EXPECT_EQ(player.stomach, c.after.stomach) << c.name;
    EXPECT_EQ(player.isDead, !c.alive) << c.name;
    EXPECT_EQ(player.isStarved, !c.alive) << c.name;
  }
}

// Both caps are crossed: 50 + 200 and 145 + 10 each end at 150. The food's currentRisk is left at
// its default, with which it must not kill.
TEST(PlayerTest, SurvivedFoodAddsItsGainsCappedAt150) {
  FoodInfo feast;
  feast.stomach = 200;
  feast.stamina = 10;
  Player player(0, 0, 0);
  player.stamina = 145;
  EXPECT_TRUE(player.eatFood(feast));
  EXPECT_EQ(player.stomach, 150);
  EXPECT_EQ(player.stamina, 150);
  EXPECT_FALSE(player.isDead);
}

// Far below 0 the stomach is held at the end of the int range rather than wrapping round to a full one.
TEST(PlayerTest, NegativeGainsHaveNoLowerBoundOnTheDayOfEating) {
  FoodInfo bitter;
  bitter.stamina = -30;
  bitter.stomach = INT_MIN;
  Player player(0, 0, 0);
  player.stamina = 20;
  player.stomach = -10;
  // Stamina goes from 20 to -10 and the player still lives, because eating does not test for
  // starvation. The stomach sum, -10 plus INT_MIN, does not fit an int.
  EXPECT_TRUE(player.eatFood(bitter));
  EXPECT_EQ(player.stamina, -10);
  EXPECT_EQ(player.stomach, INT_MIN);
  EXPECT_FALSE(player.isDead);
}

TEST(PlayerTest, FoodKillsExactlyWhenTheRollIsBelowItsCurrentRisk) {
  FoodInfo food;
  food.stomach = 5;
  // The roll (0-99) after srand48(seed), for seeds 0 to 49.
  const int rollBySeed[50] = {14, 84, 3,  73, 44, 14, 85, 55, 26, 96, 15, 85, 56, 26, 97, 67, 38,
                              56, 27, 97, 68, 38, 9,  79, 50, 68, 39, 9,  80, 50, 21, 91, 62, 80,
                              51, 21, 92, 62, 33, 3,  74, 92, 63, 33, 4,  74, 45, 15, 34, 4};
  // With rolls of 0 to 99, a risk of 0 or less never kills and one of 100 or more always does. In
  // between the comparison is strict: seed 0 rolls 14, which risk 37 turns into a death and risk 1
  // does not.
  for (int risk : {-5, 0, 1, 37, 99, 100, 250}) {
    food.currentRisk = risk;
    for (long seed = 0; seed < 50; ++seed) {
      bool kills = rollBySeed[seed] < risk;
      // Seeding afresh for each case makes the roll in eatFood the first draw after the seed, as
      // the table assumes; a draw anywhere before it, even in the constructor, would shift the
      // results.
      srand48(seed);
      Player player(0, 0, 0);
      EXPECT_EQ(player.eatFood(food), !kills) << "risk " << risk << " seed " << seed;
      EXPECT_EQ(player.isDead, kills);
      EXPECT_FALSE(player.isStarved);
      if (kills) {
        EXPECT_EQ(player.stamina, 0);
        EXPECT_EQ(player.stomach, 0);
      }
    }
  }
}

TEST(PlayerTest, FoodDeathIsNotStarvationEvenAfterHunger) {
  FoodInfo deadly;
  deadly.currentRisk = 100;
  Player player(0, 0, 0);
  // The flag is set by hand to show that a death by food clears it, so that the cause of death is
  // not mistaken for hunger. A risk of 100 beats every roll.
  player.isStarved = true;
  EXPECT_FALSE(player.eatFood(deadly));
  EXPECT_TRUE(player.isDead);
  EXPECT_FALSE(player.isStarved);
}

TEST(PlayerTest, TaruPowerIsSpentTenAtATimeOnlyWhenThereIsEnough) {
  const struct {
    int before;
    bool spent;
    int after;
  } cases[] = {{9, false, 9}, {10, true, 0}, {35, true, 25}, {0, false, 0}};
  for (const auto& c : cases) {
    Player player(c.before, 0, 0);
    EXPECT_EQ(player.useAnotherFoodCount(), c.spent) << c.before;
    EXPECT_EQ(player.getAnotherFoodCount(), c.after) << c.before;
  }
}

TEST(PlayerTest, CreditedTaruPowerStopsAtTheTopOfTheRange) {
  Player player(35, 0, 0);
  player.addAnotherFoodCount(15);
  EXPECT_EQ(player.getAnotherFoodCount(), 50);
  // 50 + INT_MAX would overflow, so the count is held at INT_MAX instead of turning negative.
  player.addAnotherFoodCount(INT_MAX);
  EXPECT_EQ(player.getAnotherFoodCount(), INT_MAX);
}

TEST(PlayerTest, ResetStartsARunAndKeepsTaruPowerAndMovieTimer) {
  Player player(35, 700, 200);
  // Three days are just enough to die: 100/50 goes to 60/10, then 20/0, then starvation.
  player.notEatFood();
  player.notEatFood();
  player.notEatFood();
  ASSERT_TRUE(player.isDead);
  player.reset();
  EXPECT_EQ(player.stamina, 100);
  EXPECT_EQ(player.stomach, 50);
  EXPECT_FALSE(player.isDead);
  EXPECT_FALSE(player.isStarved);
  EXPECT_EQ(player.getAnotherFoodCount(), 35);
  EXPECT_EQ(player.movieTimer, 700);
  EXPECT_EQ(player.movieTimerDay, 200);
}
}  // namespace
