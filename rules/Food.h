#pragma once

#include <string>
#include <vector>

class FoodInfo;

// One category of the catalogue. The entries belong to the FoodManager; a copy of a Food shares them.
struct Food {
  std::string name = "Food";
  std::vector<FoodInfo*> foods;  // position = food index
};
