#pragma once

#include <array>
#include <string>

namespace engine {
class Node;
}

// The lasting record of one food: unlocked, new mark, no-eat switch, eat and death counts and the causes of
// death seen. Loaded from the stored settings at construction; every change is stored at once.
class Collection {
 public:
  static constexpr int kCauseCount = 3;

  Collection(int categoryIndex, int foodIndex);
  // A second object on the same food would write the same keys behind this one's back.
  Collection(const Collection&) = delete;
  Collection& operator=(const Collection&) = delete;
  Collection(Collection&&) noexcept = default;
  Collection& operator=(Collection&&) noexcept = default;

  bool isUnlock() const { return unlocked; }
  bool isNew() const { return isNewMark; }
  bool toggledNoEat() const { return noEat; }
  int getEat() const { return eatCount; }
  int getDeath() const { return deathCount; }

  void unlock();
  void setNew(bool value);
  void setNoEat(bool value);
  void addEat();
  void addDeath();
  // Causes are numbered 0 to 2; any other number is ignored (and reads as not seen).
  void unlockDeathCause(int n);
  bool isUnlockDeathCause(int n) const;

  // The day flow's rules, kept here so that every player of days applies the same ones.
  // Eating the food, whether the player survives or not: the first time also unlocks it with a new mark.
  void recordEaten();
  // Dying of the food by cause n: a cause seen for the first time is unlocked with a new mark.
  void recordDeath(int causeIndex);

  // The collection screen's no-eat mark for this food, set while that screen builds its grid and valid only
  // while it exists; not owned and not stored.
  engine::Node* noEatMark = nullptr;

 private:
  enum StoredValue { kUnlockValue, kNewValue, kNoEatValue, kEatCountValue, kDeathCountValue, kStoredValueCount };

  std::string key(const char* format) const;

  int categoryIndex;
  int foodIndex;
  // The stored keys of the values and of the causes, formed once: a day stores one or two.
  std::array<std::string, kStoredValueCount> keys;
  std::array<std::string, kCauseCount> causeKeys;
  bool unlocked;
  bool isNewMark;
  bool noEat;
  int eatCount;
  int deathCount;
  std::array<bool, kCauseCount> deathCauses;
};
