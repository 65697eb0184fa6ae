#pragma once

#include <optional>
#include <string>

namespace engine {
class KeyValueStore;
}

// The one typed facade through which the game keeps its progress in the engine's key/value store.
// With encrypt on (as every game caller asks), the entry under the caller's key is the value cipher's
// stored form of the value's text ("20", "-5", "1", "0.5"); with encrypt off the store's own typed
// entries are used. Every save is committed before it returns (or with its StoreTransaction) and
// returns whether it was written; a save that was not still reads back for the rest of the session.
class DataManager {
 public:
  // The setting that holds the value cipher's key.
  static constexpr char kStorageKeySetting[] = "storage_key";

  // The process-wide facade, created on first use over engine::KeyValueStore::getInstance().
  static DataManager* getInstance();
  // Deletes the instance so that the next getInstance() makes a fresh one (tests reopen the store).
  static void destroyInstance();

  ~DataManager();
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;

  bool saveData(const std::string& key, const std::string& value, bool encrypt);
  // Without this overload a string literal would convert to bool and pick the bool form.
  bool saveData(const std::string& key, const char* value, bool encrypt);
  bool saveData(const std::string& key, int value, bool encrypt);
  bool saveData(const std::string& key, float value, bool encrypt);
  bool saveData(const std::string& key, double value, bool encrypt);
  bool saveData(const std::string& key, bool value, bool encrypt);

  // The stored value, or the default when the key holds nothing. An encrypted entry that cannot be
  // read gives "" for a string, -1 for an int, true for a bool and 0 for a float or double.
  std::string loadData(const std::string& key, const std::string& defaultValue, bool encrypt);
  std::string loadData(const std::string& key, const char* defaultValue, bool encrypt);
  int loadData(const std::string& key, int defaultValue, bool encrypt);
  float loadData(const std::string& key, float defaultValue, bool encrypt);
  double loadData(const std::string& key, double defaultValue, bool encrypt);
  bool loadData(const std::string& key, bool defaultValue, bool encrypt);
  // An encrypted decimal text (times, scores) read as strtoll reads it: past the 64-bit range it holds at the
  // end; no digits, no entry or an unreadable one give 0.
  long long loadDecimal(const std::string& key);

  // Stores an already formed text encrypted; the other encrypted saves end here.
  bool saveEncryptData(const std::string& key, const std::string& text);

 private:
  DataManager();
  static engine::KeyValueStore* store();

  // The decrypted text under the key, or nothing when the store holds the default's text (or no entry).
  std::optional<std::string> loadDecrypted(const std::string& key, const std::string& defaultText);

  std::string storageKey_;
};
