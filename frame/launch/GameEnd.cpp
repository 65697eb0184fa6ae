/*
 * Destroys the game context first, while the two managers still exist.
 */
#include "frame/launch/GameEnd.h"

#include "frame/Game.h"
#include "services/NotificationManager.h"
#include "services/TimeManager.h"

void endGame() {
  Game::destroyInstance();
  TimeManager::destroyInstance();
  NotificationManager::destroyInstance();
}
