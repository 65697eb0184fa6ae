/*
 * Checks the stored record of a single food: eaten, died of, unlocked, marked new or switched off.
 * Every setter writes through to the store, so most tests change a Collection, call restart() and
 * read the values through a fresh one. The storedText() checks pin down the key names and values,
 * which saves on players' devices depend on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/KeyValueStore.h"
#include "rules/Collection.h"
#include "tests/rules/StoreFixture.h"

namespace {
class CollectionTest : public StoreFixture {};

// The state of a food the player has never met; used for a new store and for a food whose
// neighbours have been changed.
void expectFresh(const Collection& collection) {
  EXPECT_FALSE(collection.isUnlock());
  EXPECT_FALSE(collection.isNew());
  EXPECT_FALSE(collection.toggledNoEat());
  EXPECT_EQ(collection.getEat(), 0);
  EXPECT_EQ(collection.getDeath(), 0);
  for (int n = 0; n < 3; ++n) EXPECT_FALSE(collection.isUnlockDeathCause(n)) << "cause " << n;
  EXPECT_EQ(collection.noEatMark, nullptr);
}

TEST_F(CollectionTest, FreshInstallHasEverythingLockedAndStoresNothing) {
  Collection collection(0, 4);
  expectFresh(collection);
  // Reading defaults must not write them, so the store is still empty after every getter has been
  // called.
  EXPECT_EQ(store()->size(), 0u);
}

TEST_F(CollectionTest, FirstEatingUnlocksWithANewMarkAndSurvivesARestart) {
  // A temporary that is gone at the end of the statement, so whatever is read later has come from
  // the store.
  Collection(0, 4).recordEaten();
  restart();
  Collection collection(0, 4);
  EXPECT_TRUE(collection.isUnlock());
  EXPECT_TRUE(collection.isNew());
  EXPECT_EQ(collection.getEat(), 1);
  EXPECT_EQ(storedText("COLLECTION_UNLOCK_0_4"), "1");
  EXPECT_EQ(storedText("COLLECTION_NEW_0_4"), "1");
  EXPECT_EQ(storedText("COLLECTION_EATCOUNT_0_4"), "1");
}

TEST_F(CollectionTest, EatingAgainLeavesTheNewMarkAsTheScreenLeftIt) {
  Collection collection(2, 11);
  collection.recordEaten();
  // Stands for the screen that clears the mark once the player has seen the food; eating again
  // raises the count to 2 but must not bring the mark back.
  collection.setNew(false);
  collection.recordEaten();
  EXPECT_TRUE(collection.isUnlock());
  EXPECT_FALSE(collection.isNew());
  EXPECT_EQ(collection.getEat(), 2);
  EXPECT_EQ(storedText("COLLECTION_EATCOUNT_2_11"), "2");
  EXPECT_EQ(storedText("COLLECTION_NEW_2_11"), "0");
}

TEST_F(CollectionTest, DyingTwiceOfOneCauseUnlocksItOnceAndCountsBoth) {
  Collection collection(1, 0);
  collection.recordDeath(1);
  collection.setNew(false);
  collection.recordDeath(1);
  EXPECT_TRUE(collection.isUnlockDeathCause(1));
  EXPECT_FALSE(collection.isUnlockDeathCause(0));
  EXPECT_FALSE(collection.isUnlockDeathCause(2));
  EXPECT_FALSE(collection.isNew());
  EXPECT_EQ(collection.getDeath(), 2);
  // The key holds the cause first, then category and food: cause 1 of food 0 in category 1. Cause
  // 0 was never unlocked, so its key does not exist at all.
  EXPECT_EQ(storedText("COLLECTION_DEADCAUSE1_1_0"), "1");
  EXPECT_EQ(storedText("COLLECTION_DEADCAUSE0_1_0"), "absent");
  EXPECT_EQ(storedText("COLLECTION_DEADCOUNT_1_0"), "2");
}

TEST_F(CollectionTest, CauseOutsideZeroToTwoIsIgnoredAndStoresNothing) {
  Collection collection(0, 0);
  // The nearest values on either side of the valid causes 0, 1 and 2.
  for (int n : {3, -1}) {
    collection.unlockDeathCause(n);
    EXPECT_FALSE(collection.isUnlockDeathCause(n));
  }
  EXPECT_EQ(store()->size(), 0u);
}

TEST_F(CollectionTest, EveryValueIsReadBackAfterARestart) {
  {
    Collection collection(6, 3);
    // Uses the single setters instead of recordEaten() and recordDeath(), so each value is tested
    // by itself. Unlocking this way sets no new mark, and unlocking two causes adds nothing to the
    // death count, which stays at 1.
    collection.setNoEat(true);
    collection.unlock();
    collection.addDeath();
    collection.unlockDeathCause(0);
    collection.unlockDeathCause(2);
  }
  restart();
  Collection collection(6, 3);
  EXPECT_TRUE(collection.toggledNoEat());
  EXPECT_TRUE(collection.isUnlock());
  EXPECT_FALSE(collection.isNew());
  EXPECT_EQ(collection.getDeath(), 1);
  EXPECT_TRUE(collection.isUnlockDeathCause(0));
  EXPECT_FALSE(collection.isUnlockDeathCause(1));
  EXPECT_TRUE(collection.isUnlockDeathCause(2));
  // The same two numbers swapped: were category and food mixed up in the keys, this food would
  // show the values of the other one.
  expectFresh(Collection(3, 6));
}

TEST_F(CollectionTest, SwitchingBackOnIsStoredToo) {
  Collection(0, 1).setNoEat(true);
  // Two separate objects work on one key, and the later write wins. Switching off again stores "0"
  // and does not remove the key.
  Collection(0, 1).setNoEat(false);
  restart();
  EXPECT_FALSE(Collection(0, 1).toggledNoEat());
  EXPECT_EQ(storedText("COLLECTION_TOGGLE_NO_EAT_0_1"), "0");
}

TEST_F(CollectionTest, ValuesAreStoredEncrypted) {
  Collection(0, 2).addEat();
  // Goes to the store directly, because storedText() gives the readable value. The raw text must
  // be there and must differ from the plain "1".
  std::string raw = store()->getStringForKey("COLLECTION_EATCOUNT_0_2", "");
  EXPECT_FALSE(raw.empty());
  EXPECT_NE(raw, "1");
}
}  // namespace
