// Arbitrary bytes as the food data file: loading must never crash, and a day's draw, its texts and the
// player's eating must not either on whatever catalogue the bytes describe.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/base/Log.h"
#include "rules/DataRes.h"
#include "rules/Player.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::setLogMuted(true);
  srand48(static_cast<long>(size));
  DataRes loader;
  loader.loadXMLText(std::string_view(reinterpret_cast<const char*>(data), size));
  std::unique_ptr<FoodManager> foods = loader.takeFoodManager();
  if (!foods) return 0;

  Player player(20, 0, 0);
  for (int day = 0; day <= 3; ++day) {
    FoodInfo* food = foods->getRandomFood(day);
    if (!food) continue;
    foods->getRandomRiskText(food->currentRisk);
    foods->getRandomEatDoneString(FoodManager::getType(food->eatTxt));
    foods->getStatusText(player.stomach);
    food->getRandomCauseOfDeathString();
    player.eatFood(*food);
    player.notEatFood();
    player.reset();
  }
  return 0;
}
