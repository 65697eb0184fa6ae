/*
 * Checks how DataManager puts typed values into the key-value store and gets them back, with and
 * without encryption. An encrypted value is turned into text, enciphered with the storage_key
 * setting and stored as a string; an unencrypted one becomes a typed entry of the store. Loading
 * an encrypted entry has two separate outcomes for trouble: an absent key gives the caller's
 * default, an undecipherable text gives a fixed value for its type. Settings and store must
 * therefore be ready before the manager is used.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "services/DataEncryptor.h"
#include "services/DataManager.h"
#include "services/Settings.h"
#include "tests/kit/TempFolder.h"

using engine::KeyValueStore;

namespace {
class DataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance()->setAssetsRoot(kit::sourceDir() + "/assets");
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    // Reloading has to follow the assets root, because the storage_key used below comes from these
    // settings.
    Settings::getInstance()->reload();
    KeyValueStore::openShared(storePath());
    DataManager::destroyInstance();
  }
  void TearDown() override {
    DataManager::destroyInstance();
    KeyValueStore::closeShared();
  }

  std::string storePath() const { return folder.file("store.sqlite"); }
  static KeyValueStore* store() { return KeyValueStore::getInstance(); }
  static DataManager* data() { return DataManager::getInstance(); }
  // What an encrypted entry holds, read back with the configured key.
  static std::string plainTextUnder(const std::string& key) {
    // Goes around loadData, so a test of saving does not depend on loading being right.
    return DataEncryptor::getInstance()->decrypt(store()->getStringForKey(key, ""),
                                                 Settings::getInstance()->getString("storage_key"));
  }

  kit::TempFolder folder;
};
}  // namespace

TEST_F(DataManagerTest, NeverSavedIntGivesTheDefaultAndCreatesNothing) {
  EXPECT_EQ(data()->loadData("ANOTHER_FOOD_LEFT", 20, true), 20);
  EXPECT_FALSE(store()->contains("ANOTHER_FOOD_LEFT"));
}

TEST_F(DataManagerTest, StoredTextEqualToTheDefaultsTextIsNotDecrypted) {
  // "20" is no stored form: decrypting it would give -1.
  store()->setStringForKey("ANOTHER_FOOD_LEFT", "20");
  EXPECT_EQ(data()->loadData("ANOTHER_FOOD_LEFT", 20, true), 20);
  // With 19 as the default, the stored "20" no longer matches the default's text, so it is
  // deciphered, fails and gives -1.
  EXPECT_EQ(data()->loadData("ANOTHER_FOOD_LEFT", 19, true), -1);
}

TEST_F(DataManagerTest, EmptyStringIsStoredEncryptedAndLoadsAsEmptyNotTheDefault) {
  data()->saveData("RECORD_DESC_1", "", true);
  EXPECT_EQ(store()->getStringForKey("RECORD_DESC_1", "absent"), "AAAAAA==");
  EXPECT_EQ(data()->loadData("RECORD_DESC_1", "a default", true), "");
}

TEST_F(DataManagerTest, DamagedEncryptedEntriesLoadAsTheFixedFallbacks) {
  // "AAAAAA==" is the proper form of an empty text, but an empty text is no number, so the numeric
  // loads end in the same fallbacks.
  for (const std::string damaged : {"garbage!", "AAAAAA==", "QUJDRA=="}) {
    for (const char* key : {"S", "I", "B", "F", "D"}) store()->setStringForKey(key, damaged);
    // Each default differs from the fallback of its type, so a pass shows that the default was not
    // used: 7 against -1, false against true, 2.5 against 0.
    EXPECT_EQ(data()->loadData("S", "default", true), "") << damaged;
    EXPECT_EQ(data()->loadData("I", 7, true), -1) << damaged;
    EXPECT_TRUE(data()->loadData("B", false, true)) << damaged;
    EXPECT_EQ(data()->loadData("F", 2.5f, true), 0.0f) << damaged;
    EXPECT_EQ(data()->loadData("D", 2.5, true), 0.0) << damaged;
    EXPECT_EQ(store()->getStringForKey("I", ""), damaged) << "a damaged entry is left as it is";
  }
}

TEST_F(DataManagerTest, EncryptedValuesAreTheCipherOfTheirTextFormsUnderTheCallersKey) {
  struct Case {
    std::function<void(const std::string&)> save;
    const char* text;
  };
  // Floating-point values get the digits needed to read them back, so 0.1f is "0.1" and not the
  // longer expansion it has as a double. The bare literal checks that a const char* is saved as
  // text: C++ prefers converting a pointer to bool over building a std::string, and choosing the
  // bool form would store "1".
  const Case cases[] = {
      {[](const std::string& k) { data()->saveData(k, 20, true); }, "20"},
      {[](const std::string& k) { data()->saveData(k, -5, true); }, "-5"},
      {[](const std::string& k) { data()->saveData(k, true, true); }, "1"},
      {[](const std::string& k) { data()->saveData(k, false, true); }, "0"},
      {[](const std::string& k) { data()->saveData(k, 0.5f, true); }, "0.5"},
      {[](const std::string& k) { data()->saveData(k, 0.1f, true); }, "0.1"},
      {[](const std::string& k) { data()->saveData(k, 1e20f, true); }, "1e+20"},
      {[](const std::string& k) { data()->saveData(k, 1.0 / 3.0, true); }, "0.3333333333333333"},
      {[](const std::string& k) { data()->saveData(k, "たびびと", true); }, "たびびと"},
      {[](const std::string& k) { data()->saveEncryptData(k, "12.5"); }, "12.5"},
  };
  int n = 0;
  for (const Case& c : cases) {
    char key[64];
    // n is part of the name, so no two cases share a key: n = 4 gives COLLECTION_DEADCAUSE1_4_8.
    // The size check at the end depends on this.
    std::snprintf(key, sizeof key, "COLLECTION_DEADCAUSE%d_%d_%d", n % 3, n, 2 * n);
    c.save(key);
    ASSERT_TRUE(store()->contains(key)) << key;
    EXPECT_EQ(plainTextUnder(key), c.text) << key;
    ++n;
  }
  // One entry for each case also shows that a save leaves no helper entries behind.
  EXPECT_EQ(store()->size(), std::size(cases));
}

TEST_F(DataManagerTest, EncryptedValuesRoundTrip) {
  data()->saveData("KEY_DIE_COUNT", -5, true);
  data()->saveData("COLLECTION_UNLOCK_0_3", true, true);
  data()->saveData("VOLUME", 0.25f, true);
  data()->saveData("RATE", 1.0 / 3.0, true);
  data()->saveData("RECORD_REASON_4", std::string("食べすぎ"), true);
  EXPECT_EQ(data()->loadData("KEY_DIE_COUNT", 0, true), -5);
  EXPECT_TRUE(data()->loadData("COLLECTION_UNLOCK_0_3", false, true));
  EXPECT_EQ(data()->loadData("VOLUME", 1.0f, true), 0.25f);
  EXPECT_DOUBLE_EQ(data()->loadData("RATE", 0.0, true), 1.0 / 3.0);
  EXPECT_EQ(data()->loadData("RECORD_REASON_4", "", true), "食べすぎ");
}

TEST_F(DataManagerTest, UnencryptedValuesAreTheStoresTypedEntries) {
  data()->saveData("SOUND_ON", true, false);
  data()->saveData("COUNT", 12, false);
  data()->saveData("VOLUME", 0.75f, false);
  data()->saveData("RATE", 0.125, false);
  data()->saveData("NAME", "plain", false);
  EXPECT_TRUE(store()->getBoolForKey("SOUND_ON", false));
  EXPECT_EQ(store()->getIntegerForKey("COUNT", 0), 12);
  EXPECT_EQ(store()->getFloatForKey("VOLUME", 0), 0.75f);
  EXPECT_EQ(store()->getDoubleForKey("RATE", 0), 0.125);
  EXPECT_EQ(store()->getStringForKey("NAME", ""), "plain");
  EXPECT_EQ(data()->loadData("COUNT", 0, false), 12);
  EXPECT_EQ(data()->loadData("NAME", "x", false), "plain");
  EXPECT_EQ(data()->loadData("ABSENT", 0.5f, false), 0.5f);
}

TEST_F(DataManagerTest, ValuesSurviveReopeningTheStoreWithAFreshInstance) {
  data()->saveData("MY_TOTAL_SAVED_RECORD", 31, true);
  data()->saveData("RECORD_DATE_0", "2024/06/11", true);
  // Both the manager and the store are dropped, so the values below can come only from the file.
  DataManager::destroyInstance();
  KeyValueStore::closeShared();

  KeyValueStore::openShared(storePath());
  EXPECT_EQ(data()->loadData("MY_TOTAL_SAVED_RECORD", 0, true), 31);
  EXPECT_EQ(data()->loadData("RECORD_DATE_0", "", true), "2024/06/11");
}

TEST_F(DataManagerTest, TheSameInstanceFollowsTheStoreWhenItIsReopened) {
  EXPECT_TRUE(data()->saveData("DAYS", 4, true));
  // The manager lives on while the store is closed and opened again, so it must work with the
  // current store on each call and not hold on to the old one.
  KeyValueStore::closeShared();
  KeyValueStore::openShared(storePath());
  EXPECT_EQ(data()->loadData("DAYS", 0, true), 4);
  EXPECT_TRUE(data()->saveData("DAYS", 5, false));
  EXPECT_EQ(store()->getIntegerForKey("DAYS", 0), 5);
}

TEST_F(DataManagerTest, ASaveTheStoreCannotWriteSaysSoAndStillReadsBack) {
  KeyValueStore::closeShared();
  // The parent folder does not exist, so writing the file fails. The value still stays in the open
  // store's memory, which is where loadData finds it.
  KeyValueStore::openShared(folder.file("no such folder/store.sqlite"));
  EXPECT_FALSE(data()->saveData("DAYS", 4, true));
  EXPECT_FALSE(data()->saveData("NAME", "x", false));
  EXPECT_EQ(data()->loadData("DAYS", 0, true), 4);
  EXPECT_NE(store()->saveProblem().find("cannot create"), std::string::npos) << store()->saveProblem();
}
