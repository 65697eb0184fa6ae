#pragma once

#include "idle/RerevariItemInfo.h"

// The player's state of one producer item: how many levels were bought and which upgrades are owned, each
// stored the moment it changes.
class RerevariItem {
 public:
  void init(int itemIndex);
  void load();
  // One more level, stored.
  void buy();
  // Upgrade u (0 to 2) owned, stored; any other u does nothing.
  void upgrade(int u);

  int index = 0;
  int level = 0;
  bool upgrades[RerevariItemInfo::kUpgradeCount] = {};
};
