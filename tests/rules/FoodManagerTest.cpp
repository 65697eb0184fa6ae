/*
 * Checks the food draw and the choice of texts. The draw tests fill a manager with categories,
 * seed the shared generator and compare the results with a table per seed, so a draw that takes
 * one value more or less shifts the rows. The switch-off tests also attach a collection manager
 * built from the same foods, whose no-eat marks keep foods out of the draw. The text tests need no
 * foods: they fill a text table and check which group a number picks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "rules/CollectionManager.h"
#include "rules/FoodManager.h"
#include "tests/rules/Catalogue.h"
#include "tests/rules/StoreFixture.h"

namespace {
using catalogue::food;

// Every try of the draw logs a line; thousands of them would bury a failure's output.
class QuietLog {
 public:
  QuietLog() { engine::setLogMuted(true); }
  // Unmutes outright instead of restoring an earlier state, so an inner instance would end the
  // muting of an outer one.
  ~QuietLog() { engine::setLogMuted(false); }
};

// The next n values the generator gives after srand48(seed).
std::vector<long> generatorValues(long seed, int n) {
  // Reseeds the shared generator and leaves it n values further on, so a caller must seed again
  // before the code it wants to compare.
  srand48(seed);
  std::vector<long> values;
  for (int i = 0; i < n; ++i) values.push_back(lrand48());
  return values;
}

struct BagCase {
  const char* name;
  int day;
  // The food drawn after srand48(0), srand48(1), ... srand48(19): nothing (-1) on an empty bag.
  std::vector<int> drawnBySeed;
};

// A "high" food enters the bag three times, "low" once, and "normal" or an unknown word such as
// "High" twice. Seed 0 gives 366850414 first: its remainder by 6 is 4 and by 8 is 6, and both
// positions hold food 3, as the first column of the last two rows says.
TEST(FoodManagerTest, DrawBagHoldsEachAppearedFoodByItsIncidence) {
  FoodManager manager;
  std::vector<std::unique_ptr<FoodInfo>> foods;
  foods.push_back(food("high", 1));
  foods.push_back(food("low", 1));
  foods.push_back(food("normal", 3));
  foods.push_back(food("High", 1));
  manager.addCategory(std::move(foods));

  // Bags of 0, 6 ({0, 0, 0, 1, 3, 3}) and 8 ({0, 0, 0, 1, 2, 2, 3, 3}) entries.
  const BagCase cases[] = {
      {"day 0: nothing yet", 0, std::vector<int>(20, -1)},
      {"day 2: C not yet, High counts as other", 2, {3, 3, 0, 0, 0, 0, 1, 1, 3, 3, 0, 0, 0, 0, 1, 1, 3, 0, 0, 0}},
      {"day 3: C joins twice", 3, {3, 2, 1, 0, 0, 3, 2, 1, 0, 0, 3, 2, 2, 0, 0, 3, 3, 2, 1, 0}},
  };
  const size_t bagSizes[] = {0, 6, 8};
  std::vector<std::string> lines;
  engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  for (size_t i = 0; i < std::size(cases); ++i) {
    const BagCase& c = cases[i];
    for (long seed = 0; seed < 20; ++seed) {
      srand48(seed);
      // Emptied before each draw, so the comparison below also proves that one draw logs exactly
      // one line.
      lines.clear();
      EXPECT_EQ(manager.getRandomFoodId(0, c.day), c.drawnBySeed[seed]) << c.name << ", seed " << seed;
      EXPECT_EQ(lines, std::vector<std::string>{"tempVector:" + std::to_string(bagSizes[i])}) << c.name;
    }
  }
  // The sink writes into the local vector above, so it has to be replaced before that vector goes
  // out of scope.
  engine::setLogSink({});
}

// Three ways to an empty bag: a food due on day 5 asked for on day 4, a category past the end and
// a negative one. Each gives -1, and the generator must still stand at its first value afterwards.
TEST(FoodManagerTest, EmptyBagTakesNoGeneratorValue) {
  FoodManager manager;
  std::vector<std::unique_ptr<FoodInfo>> foods;
  foods.push_back(food("high", 5));
  manager.addCategory(std::move(foods));
  long first = generatorValues(4, 1)[0];
  srand48(4);
  EXPECT_EQ(manager.getRandomFoodId(0, 4), -1);
  EXPECT_EQ(manager.getRandomFoodId(9, 4), -1);
  EXPECT_EQ(manager.getRandomFoodId(-1, 4), -1);
  EXPECT_EQ(lrand48(), first);
}

// The order of the three draws fixes the table: swapping two of them would use the same values for
// other choices. Seed 0 starts with 366850414, whose remainder by 6 is 4, hence category 4 and
// risk 40 in the first row. The seventh category is filled as well, yet its risks 60 and 61 appear
// in no row.
TEST(FoodManagerTest, DrawTakesCategoryThenFoodThenRisk) {
  QuietLog quiet;
  FoodManager manager;
  for (int c = 0; c < 7; ++c) {
    std::vector<std::unique_ptr<FoodInfo>> foods;
    foods.push_back(food("low", 1, 10 * c, 7));
    foods.push_back(food("high", 1, 10 * c + 1, 7));
    manager.addCategory(std::move(foods));
  }
  // After srand48(seed) for seeds 0 to 29: the drawn food, known by its risk (10 * category, plus 1 for
  // "high"), and the risk rolled for it.
  const std::pair<int, int> drawnBySeed[] = {
      {40, 40}, {41, 44}, {11, 14}, {11, 15}, {21, 25}, {21, 21}, {31, 31}, {30, 31}, {40, 41}, {41, 45},
      {11, 15}, {11, 16}, {21, 21}, {21, 22}, {31, 32}, {30, 32}, {40, 44}, {1, 6},   {11, 16}, {11, 17},
      {21, 22}, {21, 23}, {31, 33}, {30, 33}, {40, 45}, {1, 7},   {11, 17}, {11, 11}, {21, 23}, {21, 24},
  };
  for (long seed = 0; seed < 30; ++seed) {
    srand48(seed);
    FoodInfo* drawn = manager.getRandomFood(1);
    ASSERT_NE(drawn, nullptr) << "seed " << seed;
    EXPECT_EQ(drawn->risk, drawnBySeed[seed].first) << "seed " << seed;
    EXPECT_EQ(drawn->currentRisk, drawnBySeed[seed].second) << "seed " << seed;
    EXPECT_TRUE(manager.hasAvailableFood);
  }
}

struct RiskRollCase {
  int risk;
  int riskRange;
  std::set<int> rolls;
};

// The roll adds an offset below the range to the risk, so 10 with range 5 gives 10 to 14. Range 0
// leaves the risk as it is, -3 acts like 3, and a sum past the largest int is held there instead
// of wrapping to a negative risk.
TEST(FoodManagerTest, RolledRiskRunsFromRiskToRiskPlusRangeMinusOne) {
  QuietLog quiet;
  const RiskRollCase cases[] = {
      {10, 5, {10, 11, 12, 13, 14}}, {10, 0, {10}}, {-3, 2, {-3, -2}}, {10, -3, {10, 11, 12}},
      {2147483647, 3, {2147483647}},
  };
  for (const RiskRollCase& c : cases) {
    FoodManager manager;
    for (int category = 0; category < 7; ++category) {
      std::vector<std::unique_ptr<FoodInfo>> foods;
      foods.push_back(food("normal", 1, c.risk, c.riskRange));
      manager.addCategory(std::move(foods));
    }
    std::set<int> rolls;
    srand48(7);
    // With at most five possible values, 300 draws leave room for each to turn up, and the fixed
    // seed makes the outcome repeat.
    for (int draw = 0; draw < 300; ++draw) rolls.insert(manager.getRandomFood(1)->currentRisk);
    EXPECT_EQ(rolls, c.rolls) << "risk " << c.risk << " range " << c.riskRange;
  }
}

TEST(FoodManagerTest, OneCategoryArgumentDrawsFromThatCategoryAlone) {
  QuietLog quiet;
  FoodManager manager;
  catalogue::fill(manager, {2, 2, 2, 2, 2, 2, 1});
  srand48(5);
  // Category arguments count from 0 and arrayNumber from 1, so category 3 shows as 4.
  for (int draw = 0; draw < 100; ++draw) EXPECT_EQ(manager.getRandomFood(1, 3)->arrayNumber, 4);
}

// The first manager has a seventh category without entries, the second has no seventh category at
// all; both must give null, so callers have to check the result.
TEST(FoodManagerTest, WithoutANothingFoundEntryAnImpossibleDrawGivesNull) {
  FoodManager manager;
  catalogue::fill(manager, {0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(manager.getRandomFood(1), nullptr);
  FoodManager sixCategories;
  catalogue::fill(sixCategories, {0, 0, 0, 0, 0, 0});
  EXPECT_EQ(sixCategories.getRandomFood(1), nullptr);
}

class FoodDrawSwitchTest : public StoreFixture {
 protected:
  void build(const std::vector<int>& sizes) {
    catalogue::fill(manager, sizes);
    // The collection manager is made from the foods already filled in, so filling comes first. The
    // manager gets a plain pointer while the fixture keeps ownership.
    collections = std::make_unique<CollectionManager>(manager.getAllFoods());
    manager.setCollectionManager(collections.get());
  }
  void switchOffCategory(int category) {
    for (size_t i = 0; i < manager.getAllFoods()[category].foods.size(); ++i) {
      collections->getCollection(category, int(i))->setNoEat(true);
    }
  }

  FoodManager manager;
  std::unique_ptr<CollectionManager> collections;
};

// On day 1 nothing can be offered: category 0 is switched off and categories 1 to 5 hold foods due
// on day 2. The fallback comes back untouched, its currentRisk still 42 and not a roll from 5 to
// 7, and no generator value is used.
TEST_F(FoodDrawSwitchTest, NothingOfferableGivesTheFirstNothingFoundEntryUnrolled) {
  QuietLog quiet;
  build({2, 1, 1, 1, 1, 1, 2});
  switchOffCategory(0);
  // The vector is a copy, but its entries point to the manager's own foods, so the changes below
  // reach the draw.
  std::vector<Food> categories = manager.getAllFoods();
  for (int c = 1; c < 6; ++c) categories[c].foods[0]->daysToAppeared = 2;
  FoodInfo* fallback = categories[6].foods[0];
  fallback->risk = 5;
  fallback->riskRange = 3;
  fallback->currentRisk = 42;

  long first = generatorValues(8, 1)[0];
  srand48(8);
  EXPECT_EQ(manager.getRandomFood(1), fallback);
  EXPECT_FALSE(manager.hasAvailableFood);
  EXPECT_EQ(fallback->currentRisk, 42);
  EXPECT_EQ(lrand48(), first);

  // From day 2 the later foods are offered again.
  EXPECT_NE(manager.getRandomFood(2), fallback);
  EXPECT_TRUE(manager.hasAvailableFood);
}

TEST_F(FoodDrawSwitchTest, SwitchedOffFoodsAreNeverDrawn) {
  QuietLog quiet;
  build({3, 2, 4, 1, 2, 3, 1});
  switchOffCategory(2);
  collections->getCollection(0, 1)->setNoEat(true);
  std::set<std::pair<int, int>> drawn;
  srand48(21);
  for (int draw = 0; draw < 3000; ++draw) {
    const FoodInfo* food = manager.getRandomFood(1);
    // Both numbers count from 1; taking 1 off gives the positions that getCollection uses.
    drawn.insert({food->arrayNumber - 1, food->Id - 1});
  }
  std::set<std::pair<int, int>> offerable = {{0, 0}, {0, 2}, {1, 0}, {1, 1}, {3, 0},
                                             {4, 0}, {4, 1}, {5, 0}, {5, 1}, {5, 2}};
  EXPECT_EQ(drawn, offerable);
}

// The last category keeps three foods that are not switched off, so counting it would wrongly
// report food. One food switched on again in category 4 is enough to turn the flag back.
TEST_F(FoodDrawSwitchTest, AvailabilityIgnoresTheNothingFoundCategory) {
  build({1, 1, 1, 1, 1, 1, 3});
  for (int c = 0; c < 6; ++c) switchOffCategory(c);
  manager.myCheckAvailableFood(1);
  EXPECT_FALSE(manager.hasAvailableFood);
  collections->getCollection(4, 0)->setNoEat(false);
  manager.myCheckAvailableFood(1);
  EXPECT_TRUE(manager.hasAvailableFood);
}

struct TextCase {
  int value;
  const char* text;
};

// One text per group leaves the random pick a single choice, so the text returned names the group
// that was chosen.
FoodManager::TextTable namedGroups(const std::string& prefix, int count) {
  FoodManager::TextTable table;
  for (int i = 0; i < count; ++i) table.push_back({prefix + std::to_string(i)});
  return table;
}

// Each of 10, 20, 40, 60, 80 and 100 opens a new band, so 39 is still band 2 and 40 is band 3.
// Values below 10, negative ones included, share the first band.
TEST(FoodManagerTest, RiskCommentComesFromTheRiskBand) {
  FoodManager manager;
  manager.riskTexts = namedGroups("band", 7);
  const TextCase cases[] = {{-20, "band0"}, {9, "band0"},  {10, "band1"},  {19, "band1"},
                            {20, "band2"},  {39, "band2"}, {40, "band3"},  {60, "band4"},
                            {80, "band5"},  {99, "band5"}, {100, "band6"}, {5000, "band6"}};
  for (const TextCase& c : cases) EXPECT_EQ(manager.getRandomRiskText(c.value), c.text) << c.value;
}

// Group 0 covers 101 to 150 and group 1 covers 51 to 100. Whatever lies outside both, 151 as well
// as 0 or -4, falls to group 2.
TEST(FoodManagerTest, StatusTextComesFromTheStomachGroup) {
  FoodManager manager;
  manager.stateTexts = namedGroups("group", 3);
  const TextCase cases[] = {{150, "group0"}, {101, "group0"}, {100, "group1"}, {51, "group1"},
                            {50, "group2"},  {151, "group2"}, {0, "group2"},   {-4, "group2"}};
  for (const TextCase& c : cases) EXPECT_EQ(manager.getStatusText(c.value), c.text) << c.value;
}

// Risk 15 picks band 1, which is there but empty; 50 picks band 3, which the table lacks. The
// eat-done calls add an index past the end and a negative one, and the last line shows that a
// filled group still answers.
TEST(FoodManagerTest, MissingOrEmptyTextGroupsGiveTheEmptyText) {
  FoodManager manager;
  manager.riskTexts = {{"low"}, {}};
  manager.eatDoneTexts = {{"a"}, {}};
  EXPECT_EQ(manager.getRandomRiskText(15), "");
  EXPECT_EQ(manager.getRandomRiskText(50), "");
  EXPECT_EQ(manager.getStatusText(120), "");
  EXPECT_EQ(manager.getRandomEatDoneString(1), "");
  EXPECT_EQ(manager.getRandomEatDoneString(2), "");
  EXPECT_EQ(manager.getRandomEatDoneString(-1), "");
  EXPECT_EQ(manager.getRandomEatDoneString(0), "a");
}

// The "x" in group 0 would show up in the set if the draw ever strayed outside group 1.
TEST(FoodManagerTest, TextIsDrawnFromTheWholeGroup) {
  FoodManager manager;
  manager.eatDoneTexts = {{"x"}, {"one", "two", "three"}};
  std::set<std::string> seen;
  srand48(2);
  for (int draw = 0; draw < 100; ++draw) seen.insert(manager.getRandomEatDoneString(1));
  EXPECT_EQ(seen, (std::set<std::string>{"one", "two", "three"}));
}

// A single capital counts from A, so C gives 2. Anything else gives 0, including @ and [, the
// ASCII neighbours of A and Z, where a wrong bound would show first.
TEST(FoodManagerTest, EatTextLetterNamesItsGroup) {
  const struct {
    const char* letter;
    int group;
  } cases[] = {{"A", 0}, {"C", 2}, {"Z", 25}, {"c", 0}, {"", 0}, {"AB", 0}, {"[", 0}, {"@", 0}};
  for (const auto& c : cases) EXPECT_EQ(FoodManager::getType(c.letter), c.group) << '"' << c.letter << '"';
}
}  // namespace
