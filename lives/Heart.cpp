/*
 * Keeps the heart count and pairs its changes with the interval start held by HeartManager. init
 * sets the limits before loading, and loading settles the hearts earned while away; after that
 * tick adds the due ones. While a time request is under way neither adds hearts for elapsed time.
 */
#include "lives/Heart.h"

#include "engine/base/Saturating.h"
#include "engine/net/BasicAuthorization.h"
#include "engine/platform/StoreTransaction.h"
#include "services/DataManager.h"
#include "services/Settings.h"

Heart::Heart() : manager(std::make_unique<HeartManager>()) {
  Settings* settings = Settings::getInstance();
  manager->setServerInform(
      settings->getString("lives_server_url"), settings->getString("lives_server_path"),
      engine::basicCredentials(settings->getString("lives_server_user"), settings->getString("lives_server_password")));
}

void Heart::init(int max, int seconds) {
  maxHeart = max;
  secondPerHeart = seconds;
  engine::StoreTransaction transaction;
  loadData();
  saveData();
}

void Heart::loadData() {
  heartCount = DataManager::getInstance()->loadData(kHeartCountKey, maxHeart, true);
  const int due = manager->getNewHeartsCount(secondPerHeart);
  const int status = manager->getStatus();
  if (status == HeartManager::kStatusNoInterval) {
    heartCount = maxHeart;
    manager->saveToCurrentTime();
    return;
  }
  if (status == HeartManager::kStatusRequesting || due <= 0 || heartCount >= maxHeart) return;
  // A partial refill moves the start by whole intervals and so keeps the time already run. With 2
  // of 5 held, 2 due go through addHeart, while 3 due fill the counter and restart the interval.
  if (static_cast<long long>(heartCount) + due < maxHeart) {
    addHeart(due, true);
    return;
  }
  heartCount = maxHeart;
  manager->saveToCurrentTime();
}

void Heart::saveData() { DataManager::getInstance()->saveData(kHeartCountKey, heartCount, true); }

void Heart::tick() {
  if (manager->getStatus() == HeartManager::kStatusRequesting || heartCount >= maxHeart) return;
  if (manager->getNewHeartsCount(secondPerHeart) >= 1) addHeart(1, true);
}

void Heart::addHeart(int count, bool advanceTimer) {
  engine::StoreTransaction transaction;
  if (advanceTimer && static_cast<long long>(heartCount) + count < maxHeart) {
    manager->addLastSaveTime(count, secondPerHeart);
  }
  heartCount = clampToInt(static_cast<long long>(heartCount) + count);
  saveData();
}

bool Heart::removeHeart(int count) {
  if (count <= 0 || count > heartCount) return false;
  engine::StoreTransaction transaction;
  const bool wasFull = heartCount >= maxHeart;
  heartCount -= count;
  // No refill runs while the counter is full, so the spend that leaves full starts a fresh
  // interval; below full, the running one goes on.
  if (wasFull && heartCount < maxHeart) manager->saveToCurrentTime();
  saveData();
  return true;
}
