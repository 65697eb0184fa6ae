/*
 * Turns the stored count of deaths into a yes or no and the next count. decide holds the rule and
 * touches no storage; decideAtDeath loads the count, applies the rule and saves the result either
 * way.
 */
#include "rules/VideoOffer.h"

#include <cstdlib>

#include "engine/base/Saturating.h"
#include "services/DataManager.h"

int VideoOffer::bonusFor(int earned) { return clampToInt(saturatingTruncate(earned * kMultiplier)); }

VideoOffer::Decision VideoOffer::decide(int count, bool videoReady, int earned, const std::function<long()>& draw) {
  if (bonusFor(earned) <= earned) return {false, count};
  if (count <= kWait) return {false, saturatingAdd(count, 1)};
  long drawn = draw();
  if (!videoReady) return {false, kNotReadyCount};
  // A draw of 7 leaves remainder 1, so count 4 matches; remainder 2 gives 5, which kLast already
  // covers.
  if (count == kFirst + drawn % kSpread || count == kLast) return {true, 0};
  return {false, saturatingAdd(count, 1)};
}

bool VideoOffer::decideAtDeath(bool videoReady, int earned) {
  DataManager& data = *DataManager::getInstance();
  Decision decision = decide(data.loadData(kCountKey, 0, true), videoReady, earned, [] { return lrand48(); });
  data.saveData(kCountKey, decision.nextCount, true);
  return decision.offered;
}
