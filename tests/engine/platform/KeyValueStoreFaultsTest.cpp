/*
 * Puts a KeyValueStore in front of failing storage and checks what it returns, what it logs and
 * what remains on disk. Small guard classes impose a fault in their constructor and lift it in
 * their destructor, so the inner blocks decide which calls meet the fault. After such a block the
 * tests reopen the store or list the folder, to compare the disk with what the running store said.
 * A value that could not be saved stays readable in that store, while saveProblem tells why.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/StoreTransaction.h"
#include "tests/kit/CapturedLog.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/PinnedNow.h"
#include "tests/kit/TempFolder.h"

using engine::KeyValueStore;
namespace fs = std::filesystem;

namespace {
// Root writes through any file mode, so the checks of read-only files run as "nobody" then.
class AsUnprivileged {
 public:
  AsUnprivileged() {
    // The group is changed first, because once the user is no longer root the process may not
    // change its group. Only the effective ids change, which is what lets the destructor return to
    // root.
    if (geteuid() == 0) dropped_ = setegid(65534) == 0 && seteuid(65534) == 0;
  }
  ~AsUnprivileged() {
    // The reverse order: the user must be root again before the group can be restored.
    if (dropped_ && seteuid(0) == 0) (void)setegid(0);
  }
  AsUnprivileged(const AsUnprivileged&) = delete;
  AsUnprivileged& operator=(const AsUnprivileged&) = delete;

 private:
  bool dropped_ = false;
};

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // The directory iterator gives names in no fixed order, so they are sorted to be comparable with
  // a literal list.
  std::sort(names.begin(), names.end());
  return names;
}

void makeStore(const std::string& path) {
  KeyValueStore store(path);
  store.setIntegerForKey("DAYS", 12);
  store.setStringForKey("NAME", "たびびと");
}
}  // namespace

TEST(KeyValueStoreFaults, TwoDamagedFilesInTheSameSecondAreBothKept) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  // The frozen clock supplies the number in the name of the kept file. Both files therefore want
  // .damaged-1700000000, and the second has to take the suffix -2 instead of replacing the first.
  engine::Clock::setNow(kit::kPinnedNow);
  kit::CapturedLog log;
  for (const char* garbage : {"first damaged file", "second damaged file"}) {
    std::ofstream(path, std::ios::binary) << garbage;
    // Opening alone sets the garbage aside. The store closes at the end of the round, before the
    // next round overwrites path.
    KeyValueStore store(path);
  }
  engine::Clock::useSystemTime();
  EXPECT_EQ(engine::FileUtils::readFile(path + ".damaged-1700000000").value_or(""), "first damaged file");
  EXPECT_EQ(engine::FileUtils::readFile(path + ".damaged-1700000000-2").value_or(""), "second damaged file");
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[1].find("kept it as " + path + ".damaged-1700000000-2"), std::string::npos) << log.lines()[1];
}

// One combination of modes for the store file and its folder. The folder matters by itself,
// because creating or renaming a file needs write permission there.
struct ReadOnlyCase {
  const char* what;
  fs::perms file;
  fs::perms folder;
};

class ReadOnlyStore : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyStore, IsReadAndKeptButSaysProgressIsNotSaved) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  makeStore(path);
  // The file's mode is set before the folder's, since a folder mode without search permission for
  // the owner would block access to the path.
  fs::permissions(path, GetParam().file);
  fs::permissions(folder.path(), GetParam().folder);
  kit::CapturedLog log;
  {
    AsUnprivileged nobody;
    KeyValueStore store(path);
    EXPECT_EQ(store.getIntegerForKey("DAYS", 0), 12);
    EXPECT_EQ(store.getStringForKey("NAME", ""), "たびびと");
    EXPECT_FALSE(store.setIntegerForKey("DAYS", 13));
    // The failed save still changes the value in memory: this store reads 13, while the file keeps
    // 12, as the last line of the test confirms.
    EXPECT_EQ(store.getIntegerForKey("DAYS", 0), 13);
    EXPECT_NE(store.saveProblem().find("cannot be written"), std::string::npos) << store.saveProblem();
  }
  // Gives the owner full access again, so that the folder can be listed below and cleaned up.
  fs::permissions(folder.path(), fs::perms::owner_all);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("progress is not being saved"), std::string::npos) << log.lines()[0];
  // Neither a set-aside copy nor a helper file of the database may remain.
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"store.sqlite"});
  EXPECT_EQ(KeyValueStore(path).getIntegerForKey("DAYS", 0), 12);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ReadOnlyStore,
    ::testing::Values(ReadOnlyCase{"read-only file", fs::perms::owner_read | fs::perms::others_read, fs::perms::all},
                      ReadOnlyCase{"read-only folder", fs::perms::all,
                                   fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec},
                      ReadOnlyCase{"both read-only", fs::perms::others_read,
                                   fs::perms::others_read | fs::perms::others_exec}),
    kit::CaseName());

TEST(KeyValueStoreFaults, ADamagedFileThatCannotBeMovedIsLeftAndSaidSo) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  std::ofstream(path, std::ios::binary) << "not a database";
  fs::permissions(path, fs::perms::all);
  // The file itself is writable, but others cannot write to the folder, so the rename that would
  // set it aside fails.
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  kit::CapturedLog log;
  {
    AsUnprivileged nobody;
    KeyValueStore store(path);
    EXPECT_FALSE(store.setIntegerForKey("DAYS", 1));
    EXPECT_NE(store.saveProblem().find("cannot be moved aside"), std::string::npos) << store.saveProblem();
  }
  fs::permissions(folder.path(), fs::perms::owner_all);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("could not be kept aside"), std::string::npos) << log.lines()[0];
  // With the damaged file still in place there is no fresh store, and the log must not claim one.
  EXPECT_EQ(log.lines()[0].find("started a fresh store"), std::string::npos) << log.lines()[0];
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"store.sqlite"});
  EXPECT_EQ(engine::FileUtils::readFile(path).value_or(""), "not a database");
}

TEST(KeyValueStoreFaults, AFlippedByteMakesThatValueMissingWithOneLogLine) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  {
    KeyValueStore store(path);
    store.setStringForKey("KEPT", "kept value");
    store.setStringForKey("HIT", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  }
  std::string bytes = engine::FileUtils::readFile(path).value_or("");
  size_t at = bytes.find("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  ASSERT_NE(at, std::string::npos);
  // Changes the eighth of the 32 letters and keeps the length, so the database structure stays
  // intact and the change shows only in the value's content.
  bytes[at + 7] = 'B';
  kit::writeFile(path, bytes);

  kit::CapturedLog log;
  KeyValueStore store(path);
  EXPECT_FALSE(store.contains("HIT"));
  EXPECT_EQ(store.getStringForKey("KEPT", ""), "kept value");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("1 value(s)"), std::string::npos) << log.lines()[0];
}

// Files may grow no further than they are now: the next write that needs more space fails
// as it would on a full disk.
class FileSizeCap {
 public:
  explicit FileSizeCap(rlim_t bytes) {
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write return an error that the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit capped = saved_;
    // Only the soft limit is lowered, because an unprivileged process could not raise a lowered
    // hard limit again.
    capped.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &capped);
  }
  ~FileSizeCap() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, SIG_DFL);
  }
  FileSizeCap(const FileSizeCap&) = delete;
  FileSizeCap& operator=(const FileSizeCap&) = delete;

 private:
  rlimit saved_{};
};

TEST(KeyValueStoreFaults, AFailedWriteSaysSoAndAFailedTransactionWritesNothing) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  const std::string large(400 * 1024, 'L');
  kit::CapturedLog log;
  {
    KeyValueStore store(path);
    ASSERT_TRUE(store.setIntegerForKey("DAYS", 1));
    // The value of 400 KiB cannot fit under 64 KiB, while DAYS was saved before the cap. The cap
    // is declared after the store, so it is lifted before the store closes.
    FileSizeCap cap(64 * 1024);
    EXPECT_FALSE(store.setStringForKey("LARGE", large));
    EXPECT_EQ(store.getStringForKey("LARGE", "").size(), large.size());
    EXPECT_FALSE(store.saveProblem().empty());
    {
      // DAYS and TARU are small, but they share the transaction with LARGE. After reopening, DAYS
      // is still 1 and TARU is absent.
      engine::StoreTransaction transaction(store);
      store.setIntegerForKey("DAYS", 2);
      store.setStringForKey("LARGE", large);
      store.setIntegerForKey("TARU", 3);
    }
    EXPECT_FALSE(store.saveProblem().empty());
  }
  EXPECT_FALSE(log.lines().empty());
  KeyValueStore reopened(path);
  EXPECT_EQ(reopened.getIntegerForKey("DAYS", 0), 1);
  EXPECT_FALSE(reopened.contains("LARGE"));
  EXPECT_FALSE(reopened.contains("TARU"));
  EXPECT_TRUE(reopened.saveProblem().empty());
}

// SQLite may hold no more memory than this: an allocation past it fails as when memory runs out.
class SqliteMemoryCap {
 public:
  // The limit applies to SQLite in the whole process, and 0 removes it, so the destructor must run
  // before other stores are used normally.
  explicit SqliteMemoryCap(sqlite3_int64 bytes) { sqlite3_hard_heap_limit64(bytes); }
  ~SqliteMemoryCap() { sqlite3_hard_heap_limit64(0); }
  SqliteMemoryCap(const SqliteMemoryCap&) = delete;
  SqliteMemoryCap& operator=(const SqliteMemoryCap&) = delete;
};

TEST(KeyValueStoreFaults, EntriesThatCannotBeReadLeaveTheFileAsItIsAndSaySo) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  {
    KeyValueStore store(path);
    store.setIntegerForKey("DAYS", 12);
    // At 4 MiB the value is four times the memory allowed when the store is opened again below.
    ASSERT_TRUE(store.setStringForKey("LARGE", std::string(4 * 1024 * 1024, 'L')));
  }
  kit::CapturedLog log;
  {
    // Opening fits; the large value does not, on every try.
    SqliteMemoryCap cap(1024 * 1024);
    KeyValueStore store(path);
    // DAYS alone would fit, but a partial load could pass for the whole store, so the store shows
    // nothing.
    EXPECT_FALSE(store.contains("DAYS")) << "no values rather than some";
    EXPECT_FALSE(store.saveProblem().empty());
  }
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"store.sqlite"});
  EXPECT_EQ(KeyValueStore(path).getIntegerForKey("DAYS", 0), 12);
}

TEST(KeyValueStoreFaults, AStoreFromBeforeTheChecksumsKeepsItsValuesAndGetsThem) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  // The table is built with plain SQLite calls because it needs the older layout, with key and
  // value columns and no checksum.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA application_id=1295272790; PRAGMA journal_mode=WAL;"
                         "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
                         "INSERT INTO entries VALUES('DAYS', '12'), ('NAME', 'たびびと')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  kit::CapturedLog log;
  {
    KeyValueStore store(path);
    EXPECT_EQ(store.getIntegerForKey("DAYS", 0), 12);
    EXPECT_TRUE(store.setIntegerForKey("TARU", 3));
  }
  // Reopening reads the two old rows and the new one together. The log covers both openings, so
  // upgraded rows must not be reported as damaged.
  KeyValueStore reopened(path);
  EXPECT_EQ(reopened.getIntegerForKey("DAYS", 0), 12);
  EXPECT_EQ(reopened.getStringForKey("NAME", ""), "たびびと");
  EXPECT_EQ(reopened.getIntegerForKey("TARU", 0), 3);
  // The streamed part is evaluated only when the check fails, so lines()[0] is not touched on an
  // empty log.
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
}
