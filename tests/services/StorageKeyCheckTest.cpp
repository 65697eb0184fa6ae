/*
 * Drives storageKeyProblem() through a table of cases that combine an assets file, a data folder
 * file, an environment variable and a store enciphered with a chosen key. Each case lays out its
 * files, reloads Settings, fills a store and only then asks for the problem. The answer must be
 * none, or a message in which the place at fault is followed directly by what is wrong, without
 * the test key in it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "services/DataEncryptor.h"
#include "services/Settings.h"
#include "services/StorageKeyCheck.h"
#include "tests/kit/TempFolder.h"

namespace {
constexpr char kKey[] = "test-key-123";
constexpr char kSettings[] = R"({"storage_key": "test-key-123"})";
constexpr char kEnvironmentKey[] = "MIRELO4_SETTING_STORAGE_KEY";

// Points the shared FileUtils at two temporary folders and remembers the former ones, so that
// later tests in the same process find them unchanged.
class StorageKeyCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot = files()->assetsRoot();
    previousWritable = files()->getWritablePath();
    files()->setAssetsRoot(assets.path());
    files()->setWritablePath(data.path());
  }
  void TearDown() override {
    unsetenv(kEnvironmentKey);
    files()->setAssetsRoot(previousRoot);
    files()->setWritablePath(previousWritable);
    // Must come last: it reads through the restored folders with the variable gone, otherwise
    // Settings would keep this test's key.
    Settings::getInstance()->reload();
  }
  static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
  std::string assetsFile() const { return assets.file("settings.json"); }
  std::string dataFile() const { return data.file("settings.json"); }

  kit::TempFolder assets;
  kit::TempFolder data;
  std::string previousRoot;
  std::string previousWritable;
};

// A store in memory as a player's would be after some play: device settings in plain text, the empty text's
// stored form, and values enciphered with `key`.
void play(engine::KeyValueStore& store, const std::string& key) {
  DataEncryptor* cipher = DataEncryptor::getInstance();
  store.setBoolForKey("KEY_AUDIO", true);
  store.setIntegerForKey("RIZOD_DEVICE_ID", 12345678);
  store.setStringForKey("RECORD_DESC_1", cipher->encrypt("", key));
  // This value and the next are the two that the message "reads none of the 2 saved values"
  // counts. The plain settings and the empty text's stored form are left out, so adding an
  // enciphered value here changes the expected number.
  store.setStringForKey("KEY_DIE_COUNT", cipher->encrypt("2", key));
  store.setStringForKey("RECORD_DAYS_1", cipher->encrypt("3", key));
}
}  // namespace

TEST_F(StorageKeyCheckTest, SaysWhichFileKeepsTheKeyFromTheStoreAndWhatToDo) {
  const struct {
    const char* what;
    // The assets' settings.json (null: none) and the data folder's (null: none); the environment's key.
    const char* assetsText;
    const char* dataText;
    // Null leaves the variable unset.
    const char* environmentKey;
    // The key the store's values were enciphered with; null: an empty store.
    const char* storedWith;
    // Where the message says the fault is and what it says; null file: no problem.
    std::function<std::string()> file;
    // Joined straight onto the text from file(), hence the leading space in the messages.
    const char* says;
  } cases[] = {
      {"the key reads the store", kSettings, nullptr, nullptr, kKey, nullptr, nullptr},
      {"a fresh store takes any key", R"({"storage_key": "another-key!"})", nullptr, nullptr, nullptr, nullptr,
       nullptr},
      {"the data folder's key reads the store", R"({"storage_key": "another-key!"})", kSettings, nullptr, kKey, nullptr,
       nullptr},
      {"no assets file", nullptr, nullptr, nullptr, kKey, [this] { return assetsFile(); },
       " is missing, cut short or without \"storage_key\"; restore it from the repository's assets/settings.json"},
      {"assets file cut short", R"({"storage_key": "test-)", nullptr, nullptr, nullptr, [this] { return assetsFile(); },
       " is missing, cut short or without \"storage_key\""},
      {"assets file without the key", R"({"host": "example.test"})", "{}", nullptr, kKey,
       [this] { return assetsFile(); }, " is missing, cut short or without \"storage_key\""},
      {"an empty key in the data folder", kSettings, R"({"storage_key": ""})", nullptr, nullptr,
       [this] { return dataFile(); }, " is empty, so the saved progress cannot be read; remove \"storage_key\" from"},
      {"another key in the data folder", kSettings, R"({"storage_key": "another-key!"})", nullptr, kKey,
       [this] { return dataFile(); }, " reads none of the 2 saved values: the progress was saved with another key"},
      {"another key in the assets", R"({"storage_key": "another-key!"})", nullptr, nullptr, kKey,
       [this] { return assetsFile(); },
       " reads none of the 2 saved values: the progress was saved with another key; "
       "restore "},
      {"another key in the environment", kSettings, nullptr, "another-key!", kKey,
       [] { return std::string(kEnvironmentKey); }, " reads none of the 2 saved values"},
  };
  for (const auto& c : cases) {
    // A null text means no file, so what the case before wrote has to go first. The result is
    // ignored because the file may not exist.
    std::remove(assetsFile().c_str());
    std::remove(dataFile().c_str());
    if (c.assetsText) kit::writeFile(assetsFile(), c.assetsText);
    if (c.dataText) kit::writeFile(dataFile(), c.dataText);
    if (c.environmentKey) setenv(kEnvironmentKey, c.environmentKey, 1);
    Settings::getInstance()->reload();
    // The reload has already taken the variable in: the environment case still expects its name in
    // the message afterwards. Unsetting it at once also keeps it out of the next case.
    unsetenv(kEnvironmentKey);
    // A new store per case, so values enciphered with an earlier case's key cannot count in this
    // one.
    engine::KeyValueStore store("");
    if (c.storedWith) play(store, c.storedWith);

    const std::optional<std::string> problem = storageKeyProblem(store);
    if (!c.file) {
      EXPECT_FALSE(problem) << c.what << ": " << problem.value_or("");
      continue;
    }
    // Fatal, because the lines below dereference the optional.
    ASSERT_TRUE(problem) << c.what;
    EXPECT_NE(problem->find(c.file() + c.says), std::string::npos) << c.what << ": " << *problem;
    EXPECT_EQ(problem->find(kKey), std::string::npos) << c.what << ": the key is a secret";
  }
}
