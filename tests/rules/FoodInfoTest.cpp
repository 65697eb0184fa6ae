/*
 * Checks that drawing a cause of death sets the index, the text and the picture together, and that
 * the draw follows the drand48 family's shared generator, which is seeded first so that results
 * repeat.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "rules/FoodInfo.h"

namespace {
FoodInfo foodWithPictures057() {
  FoodInfo food;
  food.causesOfDeath = {"choked", "poisoned", "exploded"};
  // Pictures 5 and 7 differ from their positions 1 and 2, so an index stored in place of a picture
  // fails the test.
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
  // The cause drawn after srand48(1) to srand48(6).
  const int causeBySeed[] = {1, 1, 1, 2, 2, 0};
  for (long seed = 1; seed <= 6; ++seed) {
    srand48(seed);
    food.getRandomCauseOfDeathString();
    EXPECT_EQ(food.getDeadCauseIndex(), causeBySeed[seed - 1]) << "seed " << seed;
  }
}

}  // namespace
