/*
 * Keeps one producer's level and upgrade flags in memory and in the stored settings. init() has to
 * run before the other methods, because the index it sets picks the storage keys.
 */
#include "idle/RerevariItem.h"

#include <climits>
#include <string>

#include "idle/RerevariKeys.h"
#include "services/DataManager.h"

void RerevariItem::init(int itemIndex) {
  index = itemIndex;
  level = 0;
  for (bool& owned : upgrades) owned = false;
}

void RerevariItem::load() {
  DataManager* data = DataManager::getInstance();
  level = data->loadData(rerevari_keys::itemLevel(index), 0, true);
  for (int u = 0; u < RerevariItemInfo::kUpgradeCount; ++u) {
    upgrades[u] = data->loadData(rerevari_keys::itemUpgrade(index, u), false, true);
  }
}

void RerevariItem::buy() {
  // A stored level at the int end stays there.
  if (level < INT_MAX) ++level;
  // Only the level is written here; Rerevari::buyItem() takes the payment beforehand.
  DataManager::getInstance()->saveData(rerevari_keys::itemLevel(index), level, true);
}

void RerevariItem::upgrade(int u) {
  if (u < 0 || u >= RerevariItemInfo::kUpgradeCount) return;
  upgrades[u] = true;
  DataManager::getInstance()->saveData(rerevari_keys::itemUpgrade(index, u), true, true);
}
