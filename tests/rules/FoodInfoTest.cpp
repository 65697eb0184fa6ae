#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "rules/FoodInfo.h"

namespace {
FoodInfo foodWithPictures057() {
  FoodInfo food;
  food.causesOfDeath = {"choked", "poisoned", "exploded"};
  food.deathImages = {0, 5, 7};
  return food;
}

TEST(FoodInfoTest, RandomCauseSetsItsMatchingPictureAndIndex) {
  FoodInfo food = foodWithPictures057();
  std::set<int> seen;
  srand48(11);
  for (int draw = 0; draw < 200; ++draw) {
    const std::string& cause = food.getRandomCauseOfDeathString();
    int n = food.getDeadCauseIndex();
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
    EXPECT_EQ(cause, food.causesOfDeath[n]);
    EXPECT_EQ(food.deathCause, food.causesOfDeath[n]);
    EXPECT_EQ(food.deathImage, food.deathImages[n]);
    seen.insert(n);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(FoodInfoTest, CauseIsTheNextGeneratorValueModuloThree) {
  FoodInfo food = foodWithPictures057();
  for (long seed : {1L, 2L, 3L, 4L, 5L, 6L}) {
    srand48(seed);
    long expected = lrand48() % 3;
    srand48(seed);
    food.getRandomCauseOfDeathString();
    EXPECT_EQ(food.getDeadCauseIndex(), expected) << "seed " << seed;
  }
}

}  // namespace
