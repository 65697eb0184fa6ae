#include "engine/platform/KeyValueStore.h"

#include <sqlite3.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/base/Clock.h"
#include "engine/base/Crc32.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
// Marks a database file as ours, so a foreign SQLite file is never taken over.
constexpr int kApplicationId = 0x4D344B56;  // "M4KV"
// From schema version 1 on, every row carries the crc32 of its key and value.
constexpr int kSchemaVersion = 1;
// A store is used on one thread (the game's): its connection takes none of SQLite's locks around each call.
constexpr int kOneThread = SQLITE_OPEN_NOMUTEX;
// A file shorter than SQLite's header cannot hold a store.
constexpr std::uintmax_t kSqliteHeaderBytes = 100;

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

int errorClass(sqlite3* db) { return db ? sqlite3_extended_errcode(db) & 0xFF : SQLITE_CANTOPEN; }

// Errors that say the file's contents cannot be read as a store, whatever is done with the file.
bool isDamage(int error) {
  return error == SQLITE_NOTADB || error == SQLITE_CORRUPT || error == SQLITE_FORMAT || error == SQLITE_ERROR;
}

// The key and value with a zero byte between them, so "ab"+"c" and "a"+"bc" differ.
std::int64_t checksum(std::string_view key, std::string_view value) {
  constexpr std::string_view kSeparator("\0", 1);
  return std::int64_t(crc32(value, crc32(kSeparator, crc32(key))));
}

// An SQLite URI for the file, with the characters a URI gives a meaning escaped.
std::string fileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", unsigned(static_cast<unsigned char>(c)));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}

// 64 bits on every build, so a stored number reads the same on a 32-bit one.
bool parseInteger(const std::string& text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(text.c_str(), &end, 10);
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

bool hasFileSizeLimit() {
  rlimit limit{};
  return getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

bool anyExists(const std::string& path) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (std::filesystem::exists(path + suffix, ec)) return true;
  }
  return false;
}
}  // namespace

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  Opened opened = open();
  if (opened == Opened::Damaged) {
    std::string why = damage_;
    setAside();
    if (!saveProblem_.empty()) {
      readProblem_ = path_ + " could not be read (" + why + "); it was left as it is";
      return;
    }
    opened = open();
    readProblem_ = path_ + " could not be read (" + why + "); it was kept as " + keptAs_ +
                   (opened == Opened::Ok ? " and the game starts afresh" : "");
    log("store: %s is damaged or not a store of this game (%s); kept it as %s and %s", path_.c_str(), why.c_str(),
        keptAs_.c_str(), opened == Opened::Ok ? "started a fresh store" : "could not start a fresh store");
  }
  switch (opened) {
    case Opened::Ok:
      break;
    case Opened::InUse:
      reportProblem(path_ + " is in use by another running copy of the game; close it and start the game again");
      break;
    case Opened::ReadOnly:
      reportProblem(path_ +
                    " cannot be written (the file or its folder is read-only); make both writable and start "
                    "the game again");
      break;
    case Opened::Damaged:
    case Opened::CannotOpen:
      if (std::error_code ec; std::filesystem::is_directory(path_, ec)) {
        reportProblem(path_ +
                      " is a folder, where the game keeps its progress in a file of that name; move the "
                      "folder out of the way and start the game again");
        break;
      }
      reportProblem("cannot create " + path_ +
                    "; make sure its folder exists and can be written, or choose another "
                    "data folder");
      break;
  }
}

KeyValueStore::~KeyValueStore() { close(); }

void KeyValueStore::close() {
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
  upsert_ = nullptr;
  db_ = nullptr;
}

KeyValueStore::Opened KeyValueStore::open() {
  close();
  values_.clear();
  std::error_code ec;
  std::uintmax_t bytes = std::filesystem::file_size(path_, ec);
  // A store killed before its first checkpoint keeps its header in the write-ahead log. An empty file (a
  // store killed as it was being made) holds nothing to keep: SQLite starts a fresh store in it.
  if (!ec && bytes > 0 && bytes < kSqliteHeaderBytes && !std::filesystem::exists(path_ + "-wal", ec)) {
    damage_ = "the file is only " + std::to_string(bytes) + " bytes long";
    return Opened::Damaged;
  }

  const int flags = kOneThread | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    return classifyFailure();
  }
  if (sqlite3_db_readonly(db_, "main") == 1) return openReadOnly();
  sqlite3_busy_timeout(db_, 2000);
  // One process owns the file while it is open: each commit then skips the lock calls that sharing it would
  // cost, and the write-ahead log needs no shared memory. Must come before the first read.
  if (!exec(db_, "PRAGMA locking_mode=EXCLUSIVE")) return classifyFailure();

  int tables = 0;
  int version = kSchemaVersion;
  Opened read = readStore(tables, version);
  if (read == Opened::Damaged) return read;
  if (read != Opened::Ok) return classifyFailure();
  // NORMAL is enough in WAL mode: a committed write survives the process dying.
  if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=NORMAL")) return classifyFailure();
  if (tables == 0 && !createTables()) return classifyFailure();
  if (version < kSchemaVersion && !addChecksums()) return classifyFailure();

  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO entries(key, value, crc) VALUES(?, ?, ?) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value, crc = excluded.crc",
                         -1, &upsert_, nullptr) != SQLITE_OK) {
    return classifyFailure();
  }
  return Opened::Ok;
}

// Busy means another copy holds the file; unreadable contents mean damage; anything else (read-only file or
// folder, full disk, no permission) is a file that cannot be written, whose values are still read.
KeyValueStore::Opened KeyValueStore::classifyFailure() {
  int error = errorClass(db_);
  if (error == SQLITE_BUSY || error == SQLITE_LOCKED) {
    close();
    readSnapshot();
    return Opened::InUse;
  }
  if (isDamage(error)) {
    damage_ = sqlite3_errmsg(db_);
    close();
    return Opened::Damaged;
  }
  return openReadOnly();
}

// The other copy holds the file locked for itself, and its latest commits may be in its write-ahead log
// only: the file and the log are copied to a temporary folder and read there, where SQLite replays the
// log up to its last whole commit. A copy that cannot be made or read leaves no values.
void KeyValueStore::readSnapshot() {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string folder = (fs::temp_directory_path(ec) / "mirelo4-store-XXXXXX").string();
  if (ec || !mkdtemp(folder.data())) return;
  const std::string copy = folder + "/store.sqlite";
  bool copied = fs::copy_file(path_, copy, ec);
  if (copied && fs::exists(path_ + "-wal", ec)) copied = fs::copy_file(path_ + "-wal", copy + "-wal", ec);
  if (copied && sqlite3_open_v2(copy.c_str(), &db_, kOneThread | SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    int tables = 0;
    int version = kSchemaVersion;
    if (readStore(tables, version) != Opened::Ok) values_.clear();
  }
  close();
  fs::remove_all(folder, ec);
}

// The last try, so it names every failure itself: damage, or else a file that is read-only.
KeyValueStore::Opened KeyValueStore::openReadOnly() {
  close();
  values_.clear();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path_, ec)) return Opened::CannotOpen;
  // Immutable reads take no locks and open no journal, which a read-only folder could not hold.
  std::string uri = fileUri(path_, "immutable=1");
  if (sqlite3_open_v2(uri.c_str(), &db_, kOneThread | SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
    close();
    return Opened::CannotOpen;
  }
  int tables = 0;
  int version = kSchemaVersion;
  Opened read = readStore(tables, version);
  if (read == Opened::CannotOpen && isDamage(errorClass(db_))) {
    damage_ = sqlite3_errmsg(db_);
    read = Opened::Damaged;
  }
  close();
  return read == Opened::Damaged ? read : Opened::ReadOnly;
}

KeyValueStore::Opened KeyValueStore::readStore(int& tables, int& version) {
  tables = queryInt(db_, "SELECT count(*) FROM sqlite_master", -1);
  if (tables < 0) return Opened::CannotOpen;
  if (tables == 0) return Opened::Ok;
  if (queryInt(db_, "PRAGMA application_id", -1) != kApplicationId) {
    damage_ = "an SQLite database made by another program";
    return Opened::Damaged;
  }
  version = queryInt(db_, "PRAGMA user_version", -1);
  return loadEntries(version) ? Opened::Ok : Opened::CannotOpen;
}

bool KeyValueStore::createTables() {
  std::string init = "BEGIN; PRAGMA application_id=" + std::to_string(kApplicationId) +
                     "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
                     "; CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, crc INTEGER NOT NULL) "
                     "WITHOUT ROWID; COMMIT";
  if (exec(db_, init.c_str())) return true;
  if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
  return false;
}

bool KeyValueStore::loadEntries(int version) {
  bool checked = version >= kSchemaVersion;
  const char* select = checked ? "SELECT key, value, crc FROM entries" : "SELECT key, value FROM entries";
  sqlite3_stmt* all = nullptr;
  if (sqlite3_prepare_v2(db_, select, -1, &all, nullptr) != SQLITE_OK) return false;
  int step;
  int failed = 0;
  while ((step = sqlite3_step(all)) == SQLITE_ROW) {
    auto text = [&](int column) {
      const unsigned char* bytes = sqlite3_column_text(all, column);
      return std::string_view(bytes ? reinterpret_cast<const char*>(bytes) : "", sqlite3_column_bytes(all, column));
    };
    std::string_view key = text(0), value = text(1);
    if (checked && sqlite3_column_int64(all, 2) != checksum(key, value)) {
      ++failed;
      continue;
    }
    values_.insert_or_assign(std::string(key), std::string(value));
  }
  sqlite3_finalize(all);
  // Some of the values are no better than none: the game would start from a mix of two saves.
  if (step != SQLITE_DONE) {
    values_.clear();
    return false;
  }
  if (failed > 0) {
    logOnce("store: " + std::to_string(failed) + " value(s) in " + path_ +
            " failed their checksum; they read as missing");
    readProblem_ = std::to_string(failed) + " saved value(s) in " + path_ +
                   " were damaged and read as missing; the others were read";
  }
  return true;
}

// A store from before the checksums: its rows are taken as they are and get theirs now.
bool KeyValueStore::addChecksums() {
  sqlite3_stmt* update = nullptr;
  bool done = exec(db_, "BEGIN; ALTER TABLE entries ADD COLUMN crc INTEGER NOT NULL DEFAULT 0") &&
              sqlite3_prepare_v2(db_, "UPDATE entries SET crc = ? WHERE key = ?", -1, &update, nullptr) == SQLITE_OK;
  for (auto it = values_.begin(); done && it != values_.end(); ++it) {
    sqlite3_bind_int64(update, 1, checksum(it->first, it->second));
    sqlite3_bind_text(update, 2, it->first.data(), int(it->first.size()), SQLITE_STATIC);
    done = sqlite3_step(update) == SQLITE_DONE;
    sqlite3_reset(update);
  }
  sqlite3_finalize(update);
  std::string finish = "PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT";
  if (done && exec(db_, finish.c_str())) return true;
  if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
  return false;
}

// Renames the file (and its journal files) to a name no kept file has; a failure is logged and reported.
void KeyValueStore::setAside() {
  close();
  std::string base = path_ + ".damaged-" + std::to_string(Clock::now());
  keptAs_ = base;
  for (int n = 2; anyExists(keptAs_); ++n) keptAs_ = base + "-" + std::to_string(n);
  std::error_code ec;
  std::filesystem::rename(path_, keptAs_, ec);
  if (ec) {
    log("store: %s is damaged or not a store of this game (%s) and could not be kept aside as %s (%s); left it as "
        "it is",
        path_.c_str(), damage_.c_str(), keptAs_.c_str(), ec.message().c_str());
    saveProblem_ = path_ + " is damaged and cannot be moved aside; move it out of its folder and start the game again";
    return;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    if (!std::filesystem::exists(path_ + suffix, ec)) continue;
    std::filesystem::rename(path_ + suffix, keptAs_ + suffix, ec);
    // A journal left beside a fresh store would be replayed into it.
    if (ec) {
      log("store: could not move %s%s aside (%s)", path_.c_str(), suffix, ec.message().c_str());
      saveProblem_ = path_ + suffix + " cannot be moved aside; move it out of its folder and start the game again";
      return;
    }
  }
}

void KeyValueStore::reportProblem(const std::string& problem) {
  saveProblem_ = problem;
  logOnce("store: progress is not being saved: " + problem);
}

void KeyValueStore::logOnce(const std::string& line) {
  if (logged_.insert(line).second) log("%s", line.c_str());
}

void KeyValueStore::reportWriteFailure() {
  // A write past the file-size limit (ulimit -f, EFBIG) reaches us as a failed write, without its errno.
  if (sqlite3_extended_errcode(db_) == SQLITE_IOERR_WRITE && hasFileSizeLimit()) {
    return reportProblem("the disk holding " + path_ + " is full, or " + path_ +
                         " has reached the largest file size the game may write (ulimit -f); free some space or "
                         "raise the limit");
  }
  switch (errorClass(db_)) {
    case SQLITE_FULL:
      return reportProblem("the disk holding " + path_ + " is full; free some space");
    case SQLITE_READONLY:
      return reportProblem(path_ + " has become read-only; make it writable and start the game again");
    default:
      return reportProblem("writing " + path_ + " failed (" + sqlite3_errmsg(db_) + "); check the disk");
  }
}

KeyValueStore* KeyValueStore::getInstance() {
  if (!shared()) openShared(FileUtils::getInstance()->getWritablePath() + "/store.sqlite");
  return shared().get();
}

void KeyValueStore::openShared(const std::string& path) { shared() = std::make_unique<KeyValueStore>(path); }

void KeyValueStore::closeShared() { shared().reset(); }

std::vector<std::string> KeyValueStore::keys() const {
  std::vector<std::string> held;
  held.reserve(values_.size());
  for (const auto& entry : values_) held.push_back(entry.first);
  return held;
}

const std::string* KeyValueStore::find(const std::string& key) const {
  auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
  long long value;
  const std::string* text = find(key);
  return text && parseInteger(*text, value) ? value != 0 : defaultValue;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
  long long value;
  const std::string* text = find(key);
  return text && parseInteger(*text, value) ? int(value) : defaultValue;
}

std::int64_t KeyValueStore::getInteger64ForKey(const std::string& key, std::int64_t defaultValue) const {
  long long value;
  const std::string* text = find(key);
  return text && parseInteger(*text, value) ? std::int64_t{value} : defaultValue;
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

bool KeyValueStore::setBoolForKey(const std::string& key, bool value) { return write(key, value ? "1" : "0"); }

bool KeyValueStore::setIntegerForKey(const std::string& key, int value) { return write(key, std::to_string(value)); }

bool KeyValueStore::setInteger64ForKey(const std::string& key, std::int64_t value) {
  return write(key, std::to_string(value));
}

bool KeyValueStore::setFloatForKey(const std::string& key, float value) {
  return write(key, formatNumber("%.9g", value));
}

bool KeyValueStore::setDoubleForKey(const std::string& key, double value) {
  return write(key, formatNumber("%.17g", value));
}

bool KeyValueStore::setStringForKey(const std::string& key, const std::string& value) { return write(key, value); }

bool KeyValueStore::write(const std::string& key, std::string text) {
  bool written = path_.empty();
  // After a failed write the transaction may have been rolled back already; the rest must not commit alone.
  if (upsert_ && !(transactionDepth_ > 0 && transactionFailed_)) {
    sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, text.data(), int(text.size()), SQLITE_STATIC);
    sqlite3_bind_int64(upsert_, 3, checksum(key, text));
    written = sqlite3_step(upsert_) == SQLITE_DONE;
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (!written) {
      transactionFailed_ = transactionDepth_ > 0;
      reportWriteFailure();
    } else if (transactionDepth_ == 0) {
      saveProblem_.clear();
    }
  }
  values_[key] = std::move(text);
  return written;
}

void KeyValueStore::begin() {
  if (transactionDepth_++ > 0) return;
  transactionFailed_ = false;
  if (upsert_ && !exec(db_, "BEGIN")) {
    transactionFailed_ = true;
    reportWriteFailure();
  }
}

bool KeyValueStore::commit() {
  if (transactionDepth_ == 0) return saveProblem_.empty();
  if (--transactionDepth_ > 0) return !transactionFailed_;
  if (!upsert_) return path_.empty();
  if (!transactionFailed_ && exec(db_, "COMMIT")) {
    saveProblem_.clear();
    return true;
  }
  if (!transactionFailed_) reportWriteFailure();
  if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
  logOnce("store: the values of one save were not written to " + path_);
  return false;
}

}  // namespace engine
