#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/FoodManager.h"

// Small catalogues built in code for the draw and collection tests.
namespace catalogue {

inline std::unique_ptr<FoodInfo> food(const std::string& incidence, int daysToAppeared, int risk = 0,
                                      int riskRange = 0) {
  auto entry = std::make_unique<FoodInfo>();
  entry->incidence = incidence;
  entry->drawWeight = FoodInfo::weightOfIncidence(incidence);
  entry->daysToAppeared = daysToAppeared;
  entry->risk = risk;
  entry->riskRange = riskRange;
  return entry;
}

// A category of n plain foods that turn up from day 1.
inline std::vector<std::unique_ptr<FoodInfo>> plainFoods(int n) {
  std::vector<std::unique_ptr<FoodInfo>> foods;
  for (int i = 0; i < n; ++i) foods.push_back(food("normal", 1));
  return foods;
}

// Categories with the given numbers of plain foods, numbered like the data file (arrayNumber, Id).
inline void fill(FoodManager& manager, const std::vector<int>& sizes) {
  for (size_t c = 0; c < sizes.size(); ++c) {
    std::vector<std::unique_ptr<FoodInfo>> foods = plainFoods(sizes[c]);
    for (size_t i = 0; i < foods.size(); ++i) {
      foods[i]->arrayNumber = int(c) + 1;
      foods[i]->Id = int(i) + 1;
    }
    manager.addCategory(std::move(foods));
  }
}

}  // namespace catalogue
