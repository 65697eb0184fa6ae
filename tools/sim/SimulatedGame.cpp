#include "tools/sim/SimulatedGame.h"

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "rules/DataRes.h"
#include "services/DataManager.h"

namespace {
// What a fresh install starts with.
constexpr int kStartingTaruPower = 20;
constexpr int kNoMovieTimer = 0;
}  // namespace

std::unique_ptr<SimulatedGame> SimulatedGame::fromCatalogueText(const std::string& xmlText) {
  engine::setLogMuted(true);
  DataRes loader;
  loader.loadXMLText(xmlText);
  std::unique_ptr<FoodManager> foods = loader.takeFoodManager();
  if (!foods) return nullptr;

  // A fresh store for every game, so that no collection carries over from an earlier one; the stored
  // settings facade holds its store, so it is made anew over it.
  engine::KeyValueStore::openShared("");
  DataManager::destroyInstance();
  return std::unique_ptr<SimulatedGame>(new SimulatedGame(std::move(foods)));
}

SimulatedGame::SimulatedGame(std::unique_ptr<FoodManager> foods)
    : foods_(std::move(foods)),
      collections_(std::make_unique<CollectionManager>(foods_->getAllFoods())),
      player_(kStartingTaruPower, kNoMovieTimer, kNoMovieTimer) {
  foods_->setCollectionManager(collections_.get());
}
