#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent typed key/value store. One SQLite row per key in WAL mode, each
// row with a checksum of its key and value; every set outside a StoreTransaction
// is its own committed transaction, so a value whose set has returned true
// survives the process being killed. Reads come from a copy loaded at open.
//
// A file that is not ours or is damaged is set aside (renamed, never deleted,
// never over another kept file) with one clear log line, and a fresh store is
// opened in its place; an empty file (a store killed as it was made) is simply a
// fresh store. A file that cannot be written (read-only, in use by another
// copy, disk full) is not damaged: its values are read (another running copy's
// as far as it has committed them), sets are kept for this session only, and
// saveProblem() says why and what to do.
//
// A store is used on one thread at a time (the game's).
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
  // For times: 64 bits on every build.
  std::int64_t getInteger64ForKey(const std::string& key, std::int64_t defaultValue) const;
  float getFloatForKey(const std::string& key, float defaultValue) const;
  double getDoubleForKey(const std::string& key, double defaultValue) const;
  std::string getStringForKey(const std::string& key, const std::string& defaultValue) const;

  // Each returns whether the value was written to the file (inside a transaction: to the
  // pending transaction). Reads see the value either way, for the rest of this session.
  bool setBoolForKey(const std::string& key, bool value);
  bool setIntegerForKey(const std::string& key, int value);
  bool setInteger64ForKey(const std::string& key, std::int64_t value);
  bool setFloatForKey(const std::string& key, float value);
  bool setDoubleForKey(const std::string& key, double value);
  bool setStringForKey(const std::string& key, const std::string& value);

  // Every set outside a transaction is already committed when it returns; callers
  // that flush after each save pay nothing for it.
  void flush() {}

  // Sets between begin() and the matching commit() reach the file together; nested pairs
  // join the outermost one. commit() returns whether the outermost pair's values were all
  // written (false for all of them when any failed). StoreTransaction pairs them for a scope.
  void begin();
  bool commit();

  // Empty while values reach the file; otherwise one sentence for the player saying why
  // progress is not being saved and what to do. Each distinct problem is logged once a run,
  // however often it comes back (a full disk fails save after save).
  const std::string& saveProblem() const { return saveProblem_; }

  // Empty when every stored value was read at open; otherwise one sentence for the player saying what
  // was not read and where the old file was kept: a damaged file set aside, values that failed their
  // checksum.
  const std::string& readProblem() const { return readProblem_; }

  bool contains(const std::string& key) const { return values_.count(key) != 0; }
  size_t size() const { return values_.size(); }
  // The file, as given ("" for a store in memory).
  const std::string& path() const { return path_; }
  // Every key held, in no particular order.
  std::vector<std::string> keys() const;

 private:
  enum class Opened { Ok, Damaged, ReadOnly, InUse, CannotOpen };

  Opened open();
  Opened openReadOnly();
  Opened classifyFailure();
  // Loads the values another running copy has committed, without touching its files.
  void readSnapshot();
  // Counts the tables, turns down a database another program made (Damaged, damage_ says so) and loads the
  // entries of one with tables, `version` their schema version. CannotOpen when an SQLite call failed: the
  // caller names that failure from db_'s error.
  Opened readStore(int& tables, int& version);
  // False when the rows could not all be read; values_ is empty then.
  bool loadEntries(int version);
  bool createTables();
  bool addChecksums();
  void close();
  void setAside();
  void reportProblem(const std::string& problem);
  // Logs the line unless this store has logged it already.
  void logOnce(const std::string& line);
  void reportWriteFailure();
  bool write(const std::string& key, std::string text);
  const std::string* find(const std::string& key) const;

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::unordered_map<std::string, std::string> values_;
  std::string damage_;  // why open() found the file damaged
  std::string keptAs_;  // where setAside() moved it
  std::string saveProblem_;
  std::string readProblem_;
  std::set<std::string> logged_;
  int transactionDepth_ = 0;
  bool transactionFailed_ = false;
};

}  // namespace engine
