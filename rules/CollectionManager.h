#pragma once

#include <vector>

#include "rules/Collection.h"
#include "rules/Food.h"

// The collection of the whole catalogue: one Collection per food, shaped like the categories it was built from.
class CollectionManager {
 public:
  // Loads the stored collection of every food, category by category, food by food.
  explicit CollectionManager(const std::vector<Food>& categories);

  // The collection of the food at (0-based category, 0-based position), or null for a position the catalogue
  // does not have (a food whose Id is out of order in the data file points outside).
  Collection* getCollection(int categoryIndex, int foodIndex) {
    if (categoryIndex < 0 || static_cast<size_t>(categoryIndex) >= collections.size()) return nullptr;
    std::vector<Collection>& category = collections[categoryIndex];
    if (foodIndex < 0 || static_cast<size_t>(foodIndex) >= category.size()) return nullptr;
    return &category[foodIndex];
  }

 private:
  // Never resized after construction, so pointers to the collections stay valid.
  std::vector<std::vector<Collection>> collections;
};
