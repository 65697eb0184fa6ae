// Switching a food off or on stores the taru power paid and the switch together: a process killed at any
// moment leaves both or neither. Each child switches one food off and on again and again until it is killed
// at a random moment; the next child checks that the stored count and switch agree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "engine/platform/StoreTransaction.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "frame/Game.h"
#include "rules/Collection.h"
#include "rules/CollectionManager.h"
#include "rules/Player.h"
#include "scenes/record/FoodCard.h"
#include "scenes/record/RecordScene.h"
#include "services/DataManager.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/ReportingChild.h"
#include "tests/kit/SplashSheetsLoaded.h"
#include "tests/kit/TempFolder.h"

namespace {

constexpr int kTrials = 30;
constexpr int kStartingTaruPower = 100;
// The first food of the catalogue is of price class 1.
constexpr int kPrice = FoodCard::kPriceClassOne;
constexpr char kChecked = 'c';
constexpr char kSwitching = 's';

// The child: the game over the shared store, a check of what it holds, then switching until it is killed.
[[noreturn]] void switchUntilKilled(const std::string& storePath, int reportFd) {
  kit::GameKit::Options options;
  options.storePath = storePath;
  kit::GameKit kit(options);
  Game& game = kit.game();
  Player& player = *game.getPlayer();
  Collection& food = *game.getCollectionManager()->getCollection(0, 0);
  if (!food.isUnlock()) {
    // The first child: the food met and the taru power to pay for it.
    engine::StoreTransaction transaction;
    food.recordEaten();
    player.anotherFoodCount = kStartingTaruPower;
    DataManager::getInstance()->saveData("ANOTHER_FOOD_LEFT", kStartingTaruPower, true);
  }
  int expected = kStartingTaruPower - (food.toggledNoEat() ? kPrice : 0);
  if (player.anotherFoodCount != expected) {
    std::fprintf(stderr, "after a kill: taru power %d with the food switched %s\n", player.anotherFoodCount,
                 food.toggledNoEat() ? "off" : "on");
    _exit(2);
  }
  kit::ReportingChild::report(reportFd, kChecked);

  kit::loadSplashSheets();
  kit.run(RecordScene::scene());
  auto& screen = kit.screen<RecordScene>();
  screen.deathBtnCallback();
  screen.foodBtnCallback(static_cast<engine::Button*>(kit.findByName("record.food.0.0")), 0, 0);
  auto& card = static_cast<FoodCard&>(*kit.findByName("record.card.back")->getParent());
  kit::ReportingChild::report(reportFd, kSwitching);
  for (;;) {
    if (food.toggledNoEat()) {
      card.toggleEatBtnCallback();
      card.eatConfirmBtnCallback(0, 0);
    } else {
      card.toggleNoEatBtnCallback();
      card.noEatConfirmBtnCallback(0, 0);
    }
  }
}

// Reads one report; '\0' when the child ended instead.
char readReport(kit::ReportingChild& child) {
  char got = 0;
  return child.read(got) ? got : '\0';
}

}  // namespace

TEST(RecordSwitchKill, TheTaruPowerPaidAndTheSwitchAreStoredTogether) {
  kit::TempFolder folder;
  const std::string store = folder.file("store.sqlite");
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
  // The last child only checks.
  for (int trial = 0; trial <= kTrials; ++trial) {
    kit::ReportingChild child([&](int reportFd) { switchUntilKilled(store, reportFd); });
    char checked = readReport(child);
    bool switching = trial < kTrials && checked == kChecked && readReport(child) == kSwitching;
    if (switching) std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    child.kill();
    ASSERT_EQ(checked, kChecked) << "trial " << trial << ": after a kill the stored taru power and switch disagree "
                                 << "(the child's line above says how)";
    if (trial < kTrials) {
      ASSERT_TRUE(switching) << "trial " << trial << ": the child stopped before switching";
    }
  }
}
