/*
 * Keeps one food's record in memory and in the stored settings at once. The constructor forms the
 * keys and loads the values through them; afterwards each setter changes its member and saves it
 * under the same key, so the getters need no further load. recordEaten and recordDeath build on
 * those setters to apply the rules for first times.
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
// Loads and saves pass the same flag, so a value is read back the way it was written.
constexpr bool kEncrypt = true;

DataManager* data() { return DataManager::getInstance(); }

std::array<std::string, Collection::kCauseCount> causeKeysOf(int categoryIndex, int foodIndex) {
  std::array<std::string, Collection::kCauseCount> keys;
  for (int n = 0; n < Collection::kCauseCount; ++n) keys[n] = storedKey(kDeathCauseKey, n, categoryIndex, foodIndex);
  return keys;
}
}  // namespace

// Members are initialised in the order the class declares them: the indices first, as key() reads
// them, then the keys, then the values loaded through them. The entries of keys must also follow
// the order of the StoredValue enum, which indexes them.
Collection::Collection(int categoryIndex, int foodIndex)
    : categoryIndex(categoryIndex),
      foodIndex(foodIndex),
      keys{key(kUnlockKey), key(kNewKey), key(kNoEatKey), key(kEatCountKey), key(kDeathCountKey)},
      causeKeys(causeKeysOf(categoryIndex, foodIndex)),
      unlocked(data()->loadData(keys[kUnlockValue], false, kEncrypt)),
      isNewMark(data()->loadData(keys[kNewValue], false, kEncrypt)),
      noEat(data()->loadData(keys[kNoEatValue], false, kEncrypt)),
      eatCount(data()->loadData(keys[kEatCountValue], 0, kEncrypt)),
      deathCount(data()->loadData(keys[kDeathCountValue], 0, kEncrypt)),
      deathCauses{} {
  for (int n = 0; n < kCauseCount; ++n) deathCauses[n] = data()->loadData(causeKeys[n], false, kEncrypt);
}

void Collection::unlock() {
  unlocked = true;
  data()->saveData(keys[kUnlockValue], unlocked, kEncrypt);
}

void Collection::setNew(bool value) {
  isNewMark = value;
  data()->saveData(keys[kNewValue], isNewMark, kEncrypt);
}

void Collection::setNoEat(bool value) {
  noEat = value;
  data()->saveData(keys[kNoEatValue], noEat, kEncrypt);
}

void Collection::addEat() {
  eatCount = saturatingAdd(eatCount, 1);
  data()->saveData(keys[kEatCountValue], eatCount, kEncrypt);
}

void Collection::addDeath() {
  deathCount = saturatingAdd(deathCount, 1);
  data()->saveData(keys[kDeathCountValue], deathCount, kEncrypt);
}

void Collection::unlockDeathCause(int n) {
  // Guards both arrays, as n comes from the caller.
  if (n < 0 || n >= kCauseCount) return;
  deathCauses[n] = true;
  data()->saveData(causeKeys[n], true, kEncrypt);
}

// The range test comes first, so the array is not read for a number outside 0 to 2.
bool Collection::isUnlockDeathCause(int n) const { return n >= 0 && n < kCauseCount && deathCauses[n]; }

void Collection::recordEaten() {
  // The new mark is set only together with the unlock, so once cleared it does not come back
  // through eating again. A first meal saves three values, a later one just the count.
  if (!unlocked) {
    unlock();
    setNew(true);
  }
  addEat();
}

// Leaves the unlock and the eat count alone; those belong to recordEaten. A repeated cause only
// raises the death count.
void Collection::recordDeath(int causeIndex) {
  if (!isUnlockDeathCause(causeIndex)) {
    unlockDeathCause(causeIndex);
    setNew(true);
  }
  addDeath();
}

std::string Collection::key(const char* format) const { return storedKey(format, categoryIndex, foodIndex); }
