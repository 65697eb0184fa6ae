/*
 * Computes income and cost ratios purely from the balance fields, changing nothing.
 */
#include "idle/RerevariItemInfo.h"

#include "engine/base/Saturating.h"

namespace {
constexpr int kLevelsPerBonus = 10;
}

long long RerevariItemInfo::getProduceRate(int level) const {
  long long rate = saturatingMultiply64(produceAmount, level);
  // With 5 per level and a bonus of 20, level 25 gives 125 + 2 * 20 = 165.
  if (level > 1) rate = saturatingAdd64(rate, saturatingMultiply64(produceAmountLv10Bonus, level / kLevelsPerBonus));
  return rate;
}

float RerevariItemInfo::getIncCostRatio(int n) const {
  return n <= incCostLevel[0] ? incCostRatio[0] : incCostRatio[1];
}
