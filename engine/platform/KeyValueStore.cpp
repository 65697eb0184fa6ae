#include "engine/platform/KeyValueStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
// Marks a database file as ours, so a foreign SQLite file is never taken over.
constexpr int kApplicationId = 0x4D344B56;  // "M4KV"

std::unique_ptr<KeyValueStore>& shared() {
  static std::unique_ptr<KeyValueStore> instance;
  return instance;
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

int queryInt(sqlite3* db, const char* sql, int fallback) {
  sqlite3_stmt* statement = nullptr;
  int result = fallback;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
    result = sqlite3_column_int(statement, 0);
  }
  sqlite3_finalize(statement);
  return result;
}

bool parseLong(const std::string& text, long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtol(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0';
}

bool parseDouble(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return *end == '\0';
}

std::string formatNumber(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}
}  // namespace

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  std::error_code ec;
  if (!open() && std::filesystem::exists(path_, ec)) {
    // A store held by another running copy of the game is not damaged: leave it as it is.
    if (db_ && (sqlite3_extended_errcode(db_) & 0xFF) == SQLITE_BUSY) {
      log("store: %s is in use by another running copy of the game; values will not be kept this time", path_.c_str());
      sqlite3_close(db_);
      db_ = nullptr;
      return;
    }
    setAside(db_ ? sqlite3_errmsg(db_) : "cannot open");
    open();
  }
  if (!upsert_) log("store: cannot open a store at %s; values will not be kept", path_.c_str());
}

KeyValueStore::~KeyValueStore() {
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

bool KeyValueStore::open() {
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
  upsert_ = nullptr;
  db_ = nullptr;
  values_.clear();

  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) return false;
  sqlite3_busy_timeout(db_, 2000);
  // One process owns the file while it is open: each commit then skips the lock calls that sharing it would
  // cost, and the write-ahead log needs no shared memory. Must come before the first read.
  if (!exec(db_, "PRAGMA locking_mode=EXCLUSIVE")) return false;

  int tables = queryInt(db_, "SELECT count(*) FROM sqlite_master", -1);
  if (tables < 0) return false;  // not a database, or damaged beyond reading its schema
  int applicationId = queryInt(db_, "PRAGMA application_id", -1);
  if (tables > 0 && applicationId != kApplicationId) return false;

  // NORMAL is enough in WAL mode: a committed write survives the process dying.
  if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=NORMAL")) return false;
  if (tables == 0) {
    std::string init = "PRAGMA application_id=" + std::to_string(kApplicationId) +
                       "; CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";
    if (!exec(db_, init.c_str())) return false;
  }

  sqlite3_stmt* all = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, value FROM entries", -1, &all, nullptr) != SQLITE_OK) return false;
  int step;
  while ((step = sqlite3_step(all)) == SQLITE_ROW) {
    auto text = [&](int column) {
      const unsigned char* bytes = sqlite3_column_text(all, column);
      return std::string(bytes ? reinterpret_cast<const char*>(bytes) : "", sqlite3_column_bytes(all, column));
    };
    values_[text(0)] = text(1);
  }
  sqlite3_finalize(all);
  if (step != SQLITE_DONE) return false;

  return sqlite3_prepare_v2(db_, "INSERT INTO entries(key, value) VALUES(?, ?) "
                                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                            -1, &upsert_, nullptr) == SQLITE_OK;
}

void KeyValueStore::setAside(const std::string& why) {
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
  upsert_ = nullptr;
  db_ = nullptr;
  std::string aside = path_ + ".damaged-" + std::to_string(Clock::now());
  std::error_code ec;
  std::filesystem::rename(path_, aside, ec);
  for (const char* suffix : {"-wal", "-shm"}) std::filesystem::rename(path_ + suffix, aside + suffix, ec);
  log("store: %s is damaged or not a store of this game (%s); kept it as %s and started a fresh store", path_.c_str(),
      why.c_str(), aside.c_str());
}

KeyValueStore* KeyValueStore::getInstance() {
  if (!shared()) openShared(FileUtils::getInstance()->getWritablePath() + "/store.sqlite");
  return shared().get();
}

void KeyValueStore::openShared(const std::string& path) { shared() = std::make_unique<KeyValueStore>(path); }

void KeyValueStore::closeShared() { shared().reset(); }

const std::string* KeyValueStore::find(const std::string& key) const {
  auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
  long value;
  const std::string* text = find(key);
  return text && parseLong(*text, value) ? value != 0 : defaultValue;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
  long value;
  const std::string* text = find(key);
  return text && parseLong(*text, value) ? int(value) : defaultValue;
}

float KeyValueStore::getFloatForKey(const std::string& key, float defaultValue) const {
  double value;
  const std::string* text = find(key);
  return text && parseDouble(*text, value) ? float(value) : defaultValue;
}

double KeyValueStore::getDoubleForKey(const std::string& key, double defaultValue) const {
  double value;
  const std::string* text = find(key);
  return text && parseDouble(*text, value) ? value : defaultValue;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
  const std::string* text = find(key);
  return text ? *text : defaultValue;
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) { write(key, value ? "1" : "0"); }

void KeyValueStore::setIntegerForKey(const std::string& key, int value) { write(key, std::to_string(value)); }

void KeyValueStore::setFloatForKey(const std::string& key, float value) { write(key, formatNumber("%.9g", value)); }

void KeyValueStore::setDoubleForKey(const std::string& key, double value) { write(key, formatNumber("%.17g", value)); }

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) { write(key, value); }

void KeyValueStore::write(const std::string& key, std::string text) {
  if (path_.empty()) {
    values_[key] = std::move(text);
    return;
  }
  if (!upsert_) {
    log("store: not saved \"%s\": the store at %s is not open", key.c_str(), path_.c_str());
    return;
  }
  sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(upsert_, 2, text.data(), int(text.size()), SQLITE_STATIC);
  int result = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (result != SQLITE_DONE) {
    log("store: not saved \"%s\": %s", key.c_str(), sqlite3_errmsg(db_));
    return;
  }
  values_[key] = std::move(text);
}

}  // namespace engine
