#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "frame/Game.h"
#include "frame/launch/GameEnd.h"
#include "services/NotificationManager.h"
#include "services/TimeManager.h"
#include "tests/kit/GameKit.h"

namespace {

// What the launch started around the context must go with it, or the next launch in the same process would
// find yesterday's server time and reminder switch.
TEST(GameEnd, EndsTheContextThenTheServerTimeAndTheRemindersAsANewProcessWouldFindThem) {
  kit::GameKit kit;
  const std::string server = TimeManager::getInstance()->getServer();
  TimeManager::getInstance()->setServer("https://elsewhere.example/time");
  NotificationManager::getInstance();
  // Read once at its start: the running manager keeps the switch on.
  kit.store().setBoolForKey(NotificationManager::kSwitchKey, false);

  endGame();

  EXPECT_FALSE(Game::hasInstance());
  EXPECT_EQ(TimeManager::getInstance()->getServer(), server);
  EXPECT_FALSE(NotificationManager::getInstance()->getNotifications());
}

}  // namespace
