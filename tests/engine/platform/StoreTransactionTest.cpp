/*
 * Writes values through two nested transaction scopes on the shared store, then opens the same
 * path with a separate store object to see what reached the file.
 */
#include "engine/platform/StoreTransaction.h"

#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "tests/kit/TempFolder.h"

using engine::KeyValueStore;
using engine::StoreTransaction;

TEST(StoreTransaction, NestedScopesCommitWithTheOutermostAndReadsSeeValuesAtOnce) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  KeyValueStore::openShared(path);
  KeyValueStore* store = KeyValueStore::getInstance();
  {
    StoreTransaction outer;
    EXPECT_TRUE(store->setIntegerForKey("RECORD", 7));
    {
      StoreTransaction inner;
      EXPECT_TRUE(store->setIntegerForKey("TARU", 30));
    }
    EXPECT_EQ(store->getIntegerForKey("TARU", 0), 30);
    EXPECT_TRUE(store->setStringForKey("LAST_FOOD", "りんご"));
  }
  EXPECT_TRUE(store->commit());  // an unpaired commit changes nothing
  KeyValueStore::closeShared();

  // The shared store is closed before this second object opens the path, so the values read below
  // must come from the file.
  KeyValueStore reopened(path);
  EXPECT_EQ(reopened.getIntegerForKey("RECORD", 0), 7);
  EXPECT_EQ(reopened.getIntegerForKey("TARU", 0), 30);
  EXPECT_EQ(reopened.getStringForKey("LAST_FOOD", ""), "りんご");
}
