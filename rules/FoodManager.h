#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/Food.h"
#include "rules/FoodInfo.h"

class CollectionManager;

// The food catalogue: seven categories of entries and the text tables of the game screen's comments, plus the
// daily draw over them. The manager owns every entry; pointers to entries stay valid for its whole life.
class FoodManager {
 public:
  using TextTable = std::vector<std::vector<std::string>>;

  static constexpr int kOrdinaryCategoryCount = 6;  // categories 0 to 5 are drawn from
  static constexpr int kNothingFoundCategory = 6;   // its first entry is the draw's fallback
  static constexpr int kNothingFoundDay = 99;       // daysToAppeared of a nothing-found entry
  static constexpr int kAnyCategory = -1;

  FoodManager() = default;
  FoodManager(const FoodManager&) = delete;
  FoodManager& operator=(const FoodManager&) = delete;

  // Appends a category of the given entries, in order; the manager keeps them.
  void addCategory(std::vector<std::unique_ptr<FoodInfo>> entries);
  // A copy of the categories; the entries themselves are shared, not copied.
  std::vector<Food> getAllFoods() const { return categories; }
  // The food at that place of the catalogue, both counted from 0; read without copying the categories.
  const FoodInfo& getFood(int category, int food) const { return *categories[category].foods[food]; }

  // The collection whose no-eat switches the draw obeys; not owned. Without one no food is switched off.
  void setCollectionManager(CollectionManager* collections) { collectionManager_ = collections; }

  // Sets hasAvailableFood: whether any food of categories 0 to 5 is switched on and has appeared by that day.
  void myCheckAvailableFood(int day);
  // A weighted random position among the category's foods that have appeared by that day, or -1 if none has.
  // Ignores the no-eat switches.
  int getRandomFoodId(int category, int day);
  // The day's food with its currentRisk rolled, or the first nothing-found entry, unrolled, when nothing can
  // be offered. A category 0 to 5 draws from that category alone. Null only when the catalogue has no
  // nothing-found entry to fall back on.
  FoodInfo* getRandomFood(int day, int category = kAnyCategory);

  // Random texts of the tables; the empty text when the chosen group is missing or empty.
  const std::string& getRandomRiskText(int risk) const;
  const std::string& getRandomEatDoneString(int group) const;
  const std::string& getStatusText(int value) const;
  // The group of an eatTxt letter: "A" is 0 ... "Z" 25; any other text 0.
  static int getType(const std::string& letter);

  TextTable riskTexts;     // group n for risk band n
  TextTable eatDoneTexts;  // group n for eatTxt letter n
  TextTable stateTexts;    // three groups by stomach
  std::string homeText;
  std::string recordText;
  std::string gameText;
  bool hasAvailableFood = false;

 private:
  bool hasOfferableFood(int category, int day) const;
  bool isSwitchedOff(int category, int food) const;
  FoodInfo* nothingFound() const;
  static void rollRisk(FoodInfo& food);

  std::vector<Food> categories;
  std::vector<std::unique_ptr<FoodInfo>> ownedFoods_;
  CollectionManager* collectionManager_ = nullptr;
};
