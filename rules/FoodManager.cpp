/*
 * Holds the food catalogue and draws a day's food from it. A draw first checks that some food can
 * be offered, then picks a category and a weighted position in it, repeats while the pick is
 * missing or switched off, and finally rolls the food's risk. That first check is what lets the
 * repetition end. Comment texts are looked up separately: a value becomes a group number, and one
 * text of that group is picked at random.
 */
#include "rules/FoodManager.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Saturating.h"
#include "rules/CollectionManager.h"

namespace {
// Upper ends of risk bands 0 to 5; anything above the last is band 6.
constexpr int kRiskBandTops[] = {9, 19, 39, 59, 79, 99};

// Counts the tops that the risk exceeds: 45 passes 9, 19 and 39, then stops at 59, giving band 3.
// Negative risks land in band 0.
int riskBand(int risk) {
  int band = 0;
  for (int top : kRiskBandTops) {
    if (risk <= top) return band;
    ++band;
  }
  return band;
}

// Values outside 51 to 150 share group 2, so 50, 0 and 151 all get it.
int statusGroup(int value) {
  if (value >= 101 && value <= 150) return 0;
  if (value >= 51 && value <= 100) return 1;
  return 2;
}

const std::string& randomText(const FoodManager::TextTable& table, int group) {
  static const std::string empty;
  if (group < 0 || static_cast<size_t>(group) >= table.size() || table[group].empty()) return empty;
  const std::vector<std::string>& texts = table[group];
  return texts[static_cast<unsigned long>(lrand48()) % texts.size()];
}
}  // namespace

void FoodManager::addCategory(std::vector<std::unique_ptr<FoodInfo>> entries) {
  Food& category = categories.emplace_back();
  category.foods.reserve(entries.size());
  for (std::unique_ptr<FoodInfo>& entry : entries) {
    // The pointer is taken before the move, which leaves entry null; moving ownership does not
    // relocate the food itself.
    category.foods.push_back(entry.get());
    ownedFoods_.push_back(std::move(entry));
  }
}

void FoodManager::myCheckAvailableFood(int day) {
  hasAvailableFood = false;
  for (int c = 0; c < kOrdinaryCategoryCount && !hasAvailableFood; ++c) hasAvailableFood = hasOfferableFood(c, day);
}

int FoodManager::getRandomFoodId(int category, int day) {
  // The draw bag holds each eligible position weight times, in order; walking the weights finds the same
  // position for a bag index without building the bag.
  long bagSize = 0;
  const std::vector<FoodInfo*>* foods = nullptr;
  if (category >= 0 && static_cast<size_t>(category) < categories.size()) {
    foods = &categories[category].foods;
    for (const FoodInfo* food : *foods) {
      if (food->daysToAppeared <= day) bagSize += food->drawWeight;
    }
  }
  engine::logDebug("tempVector:%ld", bagSize);
  // Also covers a category outside the catalogue, where foods is still null.
  if (bagSize == 0) return -1;
  long index = static_cast<long>(static_cast<unsigned long>(lrand48()) % static_cast<unsigned long>(bagSize));
  // Needs no end test: index starts below the summed weights of these same foods, so it drops
  // below 0 in time. With weights 3, 2, 1 and index 4, it goes to 1, then -1, giving position 1.
  for (size_t i = 0;; ++i) {
    const FoodInfo* food = (*foods)[i];
    if (food->daysToAppeared > day) continue;
    index -= food->drawWeight;
    if (index < 0) return int(i);
  }
}

FoodInfo* FoodManager::getRandomFood(int day, int category) {
  bool oneCategory = category >= 0 && category < kOrdinaryCategoryCount;
  if (oneCategory) {
    hasAvailableFood = hasOfferableFood(category, day);
  } else {
    myCheckAvailableFood(day);
  }
  if (!hasAvailableFood) return nothingFound();

  // Some food is offerable, so this ends; the category is picked before the food, so a small category's foods
  // come up more often than a large one's.
  for (;;) {
    int c = oneCategory ? category : static_cast<int>(lrand48() % kOrdinaryCategoryCount);
    int id = getRandomFoodId(c, day);
    // A rejected pick draws the category afresh too, not just the food.
    if (id < 0 || isSwitchedOff(c, id)) continue;
    FoodInfo* food = categories[c].foods[id];
    rollRisk(*food);
    return food;
  }
}

const std::string& FoodManager::getRandomRiskText(int risk) const { return randomText(riskTexts, riskBand(risk)); }

const std::string& FoodManager::getRandomEatDoneString(int group) const { return randomText(eatDoneTexts, group); }

const std::string& FoodManager::getStatusText(int value) const { return randomText(stateTexts, statusGroup(value)); }

int FoodManager::getType(const std::string& letter) {
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') return 0;
  return letter[0] - 'A';
}

bool FoodManager::hasOfferableFood(int category, int day) const {
  // A negative category turns into a huge size_t and is refused here as well.
  if (static_cast<size_t>(category) >= categories.size()) return false;
  const std::vector<FoodInfo*>& foods = categories[category].foods;
  for (size_t i = 0; i < foods.size(); ++i) {
    if (foods[i]->daysToAppeared <= day && !isSwitchedOff(category, int(i))) return true;
  }
  return false;
}

bool FoodManager::isSwitchedOff(int category, int food) const {
  if (!collectionManager_) return false;
  Collection* collection = collectionManager_->getCollection(category, food);
  return collection && collection->toggledNoEat();
}

FoodInfo* FoodManager::nothingFound() const {
  if (categories.size() <= static_cast<size_t>(kNothingFoundCategory)) return nullptr;
  const std::vector<FoodInfo*>& foods = categories[kNothingFoundCategory].foods;
  return foods.empty() ? nullptr : foods.front();
}

void FoodManager::rollRisk(FoodInfo& food) {
  // A zero range must not reach the remainder below, which would divide by zero. Risk 20 with
  // range 10 gives 20 to 29.
  if (food.riskRange == 0) {
    food.currentRisk = food.risk;
  } else {
    // lrand48 is never negative, so the addition lies in 0 .. |riskRange| - 1 whatever the sign of the range.
    food.currentRisk = saturatingAdd(food.risk, static_cast<int>(lrand48() % food.riskRange));
  }
}
