/*
 * Checks how the manager lays out one collection per food of the catalogue and finds it by
 * category and food index. Catalogues are built in code with fill(), and the store fixture lets a
 * test restart and read back what was kept. Indices count from 0, while the catalogue's
 * arrayNumber and Id count from 1.
 */
#include <gtest/gtest.h>

#include "rules/CollectionManager.h"
#include "rules/FoodManager.h"
#include "tests/rules/Catalogue.h"
#include "tests/rules/StoreFixture.h"

namespace {
class CollectionManagerTest : public StoreFixture {};

TEST_F(CollectionManagerTest, TakesItsShapeFromTheCatalogue) {
  FoodManager foods;
  catalogue::fill(foods, {3, 0, 2});
  CollectionManager collections(foods.getAllFoods());
  // Sizes {3, 0, 2} allow foods 0 to 2 in category 0, none in category 1 and foods 0 and 1 in
  // category 2; anything outside gives null.
  const struct {
    int category;
    int food;
    bool exists;
  } cases[] = {{0, 0, true}, {0, 2, true},  {0, 3, false},  {1, 0, false},
               {2, 1, true}, {3, 0, false}, {-1, 0, false}, {0, -1, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(collections.getCollection(c.category, c.food) != nullptr, c.exists) << c.category << "," << c.food;
  }
}

TEST_F(CollectionManagerTest, EachFoodHasItsOwnStoredCollection) {
  FoodManager foods;
  catalogue::fill(foods, {2, 5});
  {
    CollectionManager collections(foods.getAllFoods());
    collections.getCollection(1, 4)->recordEaten();
  }
  restart();
  CollectionManager collections(foods.getAllFoods());
  EXPECT_EQ(collections.getCollection(1, 4)->getEat(), 1);
  EXPECT_EQ(collections.getCollection(0, 0)->getEat(), 0);
  // A neighbour in the same category must stay untouched, or the key would be missing the food's
  // index.
  EXPECT_EQ(collections.getCollection(1, 3)->getEat(), 0);
  EXPECT_EQ(storedText("COLLECTION_EATCOUNT_1_4"), "1");
}

TEST_F(CollectionManagerTest, FoodWithoutAValidIdHasNoCollection) {
  FoodManager foods;
  catalogue::fill(foods, {2});
  foods.getAllFoods()[0].foods[1]->Id = 0;  // as read from an entry without an Id element
  CollectionManager collections(foods.getAllFoods());
  const FoodInfo& food = *foods.getAllFoods()[0].foods[1];
  // An Id of 0 turns into index -1, which must give null and not another food's collection.
  EXPECT_EQ(collections.getCollection(food.arrayNumber - 1, food.Id - 1), nullptr);
}
}  // namespace
