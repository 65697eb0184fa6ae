/*
 * Loads one food's record from DataManager and writes each change back under the same key. The
 * setters store a single value; recordEaten() and recordDeath() build on them to apply the rules
 * for first times. Each value has its own key made of a format and the two indexes, so reordering
 * foods or changing a format detaches what was stored.
 */
#include "rules/Collection.h"

#include "engine/base/Saturating.h"
#include "rules/StoredKey.h"
#include "services/DataManager.h"

namespace {
// Every key ends in the category index and the food index, 0-based.
constexpr char kUnlockKey[] = "COLLECTION_UNLOCK_%d_%d";
constexpr char kNewKey[] = "COLLECTION_NEW_%d_%d";
constexpr char kNoEatKey[] = "COLLECTION_TOGGLE_NO_EAT_%d_%d";
constexpr char kEatCountKey[] = "COLLECTION_EATCOUNT_%d_%d";
constexpr char kDeathCountKey[] = "COLLECTION_DEADCOUNT_%d_%d";
// The cause number comes first: "COLLECTION_DEADCAUSE1_0_4".
constexpr char kDeathCauseKey[] = "COLLECTION_DEADCAUSE%d_%d_%d";
// Passed to loads and saves alike; a value must be read the way it was written.
constexpr bool kEncrypt = true;

DataManager* data() { return DataManager::getInstance(); }
}  // namespace

// key() reads categoryIndex and foodIndex, so these two must stay declared before the loaded
// members: members are initialised in declaration order.
Collection::Collection(int categoryIndex, int foodIndex)
    : categoryIndex(categoryIndex),
      foodIndex(foodIndex),
      unlocked(data()->loadData(key(kUnlockKey), false, kEncrypt)),
      isNewMark(data()->loadData(key(kNewKey), false, kEncrypt)),
      noEat(data()->loadData(key(kNoEatKey), false, kEncrypt)),
      eatCount(data()->loadData(key(kEatCountKey), 0, kEncrypt)),
      deathCount(data()->loadData(key(kDeathCountKey), 0, kEncrypt)),
      deathCauses{} {
  for (int n = 0; n < kCauseCount; ++n) {
    deathCauses[n] = data()->loadData(storedKey(kDeathCauseKey, n, categoryIndex, foodIndex), false, kEncrypt);
  }
}

void Collection::unlock() {
  unlocked = true;
  data()->saveData(key(kUnlockKey), unlocked, kEncrypt);
}

void Collection::setNew(bool value) {
  isNewMark = value;
  data()->saveData(key(kNewKey), isNewMark, kEncrypt);
}

void Collection::setNoEat(bool value) {
  noEat = value;
  data()->saveData(key(kNoEatKey), noEat, kEncrypt);
}

void Collection::addEat() {
  eatCount = saturatingAdd(eatCount, 1);
  data()->saveData(key(kEatCountKey), eatCount, kEncrypt);
}

void Collection::addDeath() {
  deathCount = saturatingAdd(deathCount, 1);
  data()->saveData(key(kDeathCountKey), deathCount, kEncrypt);
}

void Collection::unlockDeathCause(int n) {
  // A number out of range would write outside deathCauses and store a key the constructor does not
  // read.
  if (n < 0 || n >= kCauseCount) return;
  deathCauses[n] = true;
  data()->saveData(storedKey(kDeathCauseKey, n, categoryIndex, foodIndex), true, kEncrypt);
}

bool Collection::isUnlockDeathCause(int n) const { return n >= 0 && n < kCauseCount && deathCauses[n]; }

void Collection::recordEaten() {
  // A food eaten twice gets its mark once: the second time it is already unlocked and just the
  // count grows, say from 1 to 2.
  if (!unlocked) {
    unlock();
    setNew(true);
  }
  addEat();
}

void Collection::recordDeath(int causeIndex) {
  if (!isUnlockDeathCause(causeIndex)) {
    unlockDeathCause(causeIndex);
    setNew(true);
  }
  addDeath();
}

std::string Collection::key(const char* format) const { return storedKey(format, categoryIndex, foodIndex); }
