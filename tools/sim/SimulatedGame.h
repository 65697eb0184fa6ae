#pragma once

#include <memory>
#include <string>

#include "rules/CollectionManager.h"
#include "rules/FoodManager.h"
#include "rules/Player.h"

// The rules objects the game context owns (catalogue, collection, player), over a store kept in memory only,
// for playing runs without a screen. The log is muted: the draw writes a line on every pick.
class SimulatedGame {
 public:
  // Builds the objects from the text of a food data file; nothing when the text holds no catalogue.
  static std::unique_ptr<SimulatedGame> fromCatalogueText(const std::string& xmlText);

  FoodManager& foods() { return *foods_; }
  CollectionManager& collections() { return *collections_; }
  Player& player() { return player_; }

 private:
  SimulatedGame(std::unique_ptr<FoodManager> foods);

  std::unique_ptr<FoodManager> foods_;
  std::unique_ptr<CollectionManager> collections_;
  Player player_;
};
