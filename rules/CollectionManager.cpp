/*
 * Builds the grid from the catalogue; each Collection loads itself with the 0-based indexes given
 * here, which are part of its stored keys.
 */
#include "rules/CollectionManager.h"

CollectionManager::CollectionManager(const std::vector<Food>& categories) {
  collections.reserve(categories.size());
  for (size_t c = 0; c < categories.size(); ++c) {
    std::vector<Collection>& category = collections.emplace_back();
    category.reserve(categories[c].foods.size());
    for (size_t f = 0; f < categories[c].foods.size(); ++f) category.emplace_back(int(c), int(f));
  }
}
