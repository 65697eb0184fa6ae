#pragma once

// The balance of one producer item, as the balance file gives it (the root's defaults filled in first).
class RerevariItemInfo {
 public:
  static constexpr int kCustomIncCostCount = 20;
  static constexpr int kCostTierCount = 2;
  static constexpr int kUpgradeCount = 3;

  // Score per second at a level, before upgrades: the produce amount per level, and from level 2 on the
  // level-10 bonus for every full ten levels. Held at the 64-bit end instead of overflowing.
  long long getProduceRate(int level) const;
  // The cost ratio of the tier that level n falls in: the first while n is at most the first tier level.
  float getIncCostRatio(int n) const;

  long long produceAmount = 0;
  long long produceAmountLv10Bonus = 0;
  long long baseCost = 0;
  bool hasCustomIncCost = false;
  long long customIncCost[kCustomIncCostCount] = {};
  int incCostLevel[kCostTierCount] = {};
  float incCostRatio[kCostTierCount] = {};
  int upgradeUnlockLevel[kUpgradeCount] = {};
  int upgradeCost[kUpgradeCount] = {};
};
