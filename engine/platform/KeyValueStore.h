#pragma once

#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent typed key/value store. One SQLite row per key in WAL mode;
// every set is its own committed transaction, so a value whose set has returned
// survives the process being killed. Reads come from a copy loaded at open.
//
// A file that is not ours or is damaged is set aside (renamed, never deleted)
// with one clear log line, and a fresh store is opened in its place.
//
// An empty path gives a store kept in memory only (the simulator plays thousands
// of runs that nobody needs on disk).
class KeyValueStore {
 public:
  explicit KeyValueStore(std::string path);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The store the game uses, opened on first use as "store.sqlite" in the
  // writable folder unless openShared() chose another file.
  static KeyValueStore* getInstance();
  static void openShared(const std::string& path);
  static void closeShared();

  bool getBoolForKey(const std::string& key, bool defaultValue) const;
  int getIntegerForKey(const std::string& key, int defaultValue) const;
  float getFloatForKey(const std::string& key, float defaultValue) const;
  double getDoubleForKey(const std::string& key, double defaultValue) const;
  std::string getStringForKey(const std::string& key, const std::string& defaultValue) const;

  void setBoolForKey(const std::string& key, bool value);
  void setIntegerForKey(const std::string& key, int value);
  void setFloatForKey(const std::string& key, float value);
  void setDoubleForKey(const std::string& key, double value);
  void setStringForKey(const std::string& key, const std::string& value);

  // Every set is already committed when it returns; callers that flush after
  // each save (as the game does) pay nothing for it.
  void flush() {}

  bool contains(const std::string& key) const { return values_.count(key) != 0; }
  size_t size() const { return values_.size(); }

 private:
  bool open();
  void setAside(const std::string& why);
  void write(const std::string& key, std::string text);
  const std::string* find(const std::string& key) const;

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::unordered_map<std::string, std::string> values_;
};

}  // namespace engine
