#include "rules/VideoOffer.h"

#include <cstdlib>

#include "engine/base/Saturating.h"
#include "services/DataManager.h"

VideoOffer::Decision VideoOffer::decide(int count, bool videoReady, const std::function<long()>& draw) {
  if (count <= kWait) return {false, saturatingAdd(count, 1)};
  long drawn = draw();
  if (!videoReady) return {false, kNotReadyCount};
  if (count == kFirst + drawn % kSpread || count == kLast) return {true, 0};
  return {false, saturatingAdd(count, 1)};
}

bool VideoOffer::decideAtDeath(bool videoReady) {
  DataManager& data = *DataManager::getInstance();
  Decision decision = decide(data.loadData(kCountKey, 0, true), videoReady, [] { return lrand48(); });
  data.saveData(kCountKey, decision.nextCount, true);
  return decision.offered;
}
