#pragma once

#include <memory>

#include "rules/FoodManager.h"
#include "rules/XmlRes.h"

// The loader of the food data file: builds the catalogue from its root element.
class DataRes : public XmlRes {
 public:
  static constexpr int kCategoryCount = 7;

  void readData(const tinyxml2::XMLElement* root) override;

  // The catalogue built by the last load; empty before loading or after it was taken.
  FoodManager* getFoodManager() const { return foodManager_.get(); }
  // Hands the built catalogue to its owner.
  std::unique_ptr<FoodManager> takeFoodManager() { return std::move(foodManager_); }

 private:
  std::unique_ptr<FoodInfo> readFood(const tinyxml2::XMLElement* entry, int arrayNumber) const;

  std::unique_ptr<FoodManager> foodManager_;
};
