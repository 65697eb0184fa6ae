/*
 * Puts KeyValueStore under faults from outside: damaged bytes, read-only modes, a cap on file
 * size, a cap on SQLite's memory, a folder in the file's place and a table of an older layout. The
 * tests prepare the path in a temp folder, use the store under the fault, then check what it gives
 * back, what saveProblem() and readProblem() say, how many lines reached the log and what lies on
 * disk. Inner blocks end the store, and with it the fault, before the file is looked at or opened
 * again. A log capture starts after the setup, so that the setup's own lines are not counted.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSizeSignal.h"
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
    // The group goes first, because without root's user id the process may no longer change its
    // group. Only the effective ids change, so the real user id stays root and the destructor can
    // return to it.
    if (geteuid() == 0) dropped_ = setegid(65534) == 0 && seteuid(65534) == 0;
  }
  ~AsUnprivileged() {
    // The reverse order of the constructor: root's user id must be back before the group can be
    // set.
    if (dropped_ && seteuid(0) == 0) (void)setegid(0);
  }
  AsUnprivileged(const AsUnprivileged&) = delete;
  AsUnprivileged& operator=(const AsUnprivileged&) = delete;

 private:
  // True only after both ids were changed, so a run that began as an ordinary user has nothing to
  // restore.
  bool dropped_ = false;
};

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // A directory iterator gives names in no fixed order; sorted, the list can be compared with ==.
  std::sort(names.begin(), names.end());
  return names;
}

// The store closes on return, so callers can change the modes of a file nobody holds open.
void makeStore(const std::string& path) {
  KeyValueStore store(path);
  store.setIntegerForKey("DAYS", 12);
  store.setStringForKey("NAME", "たびびと");
}
}  // namespace

TEST(KeyValueStoreFaults, TwoDamagedFilesInTheSameSecondAreBothKept) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  // With the clock pinned, both damaged files would be kept under the same name, ending in
  // 1700000000. The second must take the suffix -2 instead of replacing the first.
  engine::Clock::setNow(kit::kPinnedNow);
  kit::CapturedLog log;
  for (const char* garbage : {"first damaged file", "second damaged file"}) {
    // The stream is a temporary, so the bytes are on disk before the store opens. The second pass
    // overwrites the fresh store which the first pass left at this path.
    std::ofstream(path, std::ios::binary) << garbage;
    KeyValueStore store(path);
  }
  // Comes before the ASSERT below, which would leave the test early and let later tests run on the
  // pinned time.
  engine::Clock::useSystemTime();
  EXPECT_EQ(engine::FileUtils::readFile(path + ".damaged-1700000000").value_or(""), "first damaged file");
  EXPECT_EQ(engine::FileUtils::readFile(path + ".damaged-1700000000-2").value_or(""), "second damaged file");
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[1].find("kept it as " + path + ".damaged-1700000000-2"), std::string::npos) << log.lines()[1];
}

struct ReadOnlyCase {
  const char* what;
  // Both modes are applied after the store was made. When a root run drops to another user, the
  // owner bits no longer count for files root made, so the cases also give others the right to
  // read.
  fs::perms file;
  fs::perms folder;
};

class ReadOnlyStore : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyStore, IsReadAndKeptButSaysProgressIsNotSaved) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  makeStore(path);
  // The file's mode is set before the folder's, because reaching the file needs search permission
  // on the folder, which one case takes from the owner.
  fs::permissions(path, GetParam().file);
  fs::permissions(folder.path(), GetParam().folder);
  kit::CapturedLog log;
  {
    // Declared before the store and so destroyed after it: opening, saving and closing all happen
    // without root's rights.
    AsUnprivileged nobody;
    KeyValueStore store(path);
    EXPECT_EQ(store.getIntegerForKey("DAYS", 0), 12);
    EXPECT_EQ(store.getStringForKey("NAME", ""), "たびびと");
    // A refused save returns false but still changes the value in memory: 13 is read back here,
    // while the file reopened at the end of the test still says 12.
    EXPECT_FALSE(store.setIntegerForKey("DAYS", 13));
    EXPECT_EQ(store.getIntegerForKey("DAYS", 0), 13);
    EXPECT_NE(store.saveProblem().find("cannot be written"), std::string::npos) << store.saveProblem();
    EXPECT_TRUE(store.readProblem().empty()) << store.readProblem();
  }
  // An owner who is not root needs these rights back to list the folder and to delete what is in
  // it.
  fs::permissions(folder.path(), fs::perms::owner_all);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("progress is not being saved"), std::string::npos) << log.lines()[0];
  // Being unable to write is not damage: no set-aside copy and no journal may appear beside the
  // file.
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
  // Renaming a file takes write permission on its folder, not on the file. The file is open to
  // everyone, so it can be read and found damaged, but others cannot move it aside.
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  kit::CapturedLog log;
  {
    AsUnprivileged nobody;
    KeyValueStore store(path);
    // With the damaged file still in place nothing may be written over it, so the save fails and
    // both problems are set: one for the old values, one for the new.
    EXPECT_FALSE(store.setIntegerForKey("DAYS", 1));
    EXPECT_NE(store.saveProblem().find("cannot be moved aside"), std::string::npos) << store.saveProblem();
    EXPECT_NE(store.readProblem().find("could not be read"), std::string::npos) << store.readProblem();
  }
  fs::permissions(folder.path(), fs::perms::owner_all);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("could not be kept aside"), std::string::npos) << log.lines()[0];
  // The usual message for a damaged file would be untrue here, as no fresh store took its place.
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
  // The block above closed the store, so the value is looked for in the main file and not in a
  // write-ahead log.
  std::string bytes = engine::FileUtils::readFile(path).value_or("");
  size_t at = bytes.find("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  ASSERT_NE(at, std::string::npos);
  // One byte in the middle of the value changes and its length does not, so SQLite still reads the
  // row without an error. Only a check of the value itself can notice, and KEPT must not suffer
  // for it.
  bytes[at + 7] = 'B';
  kit::writeFile(path, bytes);

  kit::CapturedLog log;
  KeyValueStore store(path);
  EXPECT_FALSE(store.contains("HIT"));
  EXPECT_EQ(store.getStringForKey("KEPT", ""), "kept value");
  // A find() result of 0 means that the message starts with this text.
  EXPECT_EQ(store.readProblem().find("1 saved value(s) in " + path + " were damaged"), 0u) << store.readProblem();
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("1 value(s)"), std::string::npos) << log.lines()[0];
}

// Runs `work` in a child process whose files may grow no further than `bytes`, as a game started under
// `ulimit -f` runs: its entry has called ignoreFileSizeSignal(), so a write past the limit fails as on a full
// disk. The test fails when the child does not exit 0 (work's false, or a signal); gives its log lines.
std::vector<std::string> runUnderFileSizeLimit(rlim_t bytes, const std::function<bool()>& work) {
  int output[2];
  if (pipe(output) != 0) {
    ADD_FAILURE() << "cannot make a pipe";
    return {};
  }
  const pid_t pid = fork();
  if (pid == 0) {
    // The child only writes; the parent reads from the other end.
    close(output[0]);
    engine::ignoreFileSizeSignal();
    rlimit capped{};
    getrlimit(RLIMIT_FSIZE, &capped);
    // Only the soft limit is lowered, and limits belong to one process, so the parent goes on
    // without one.
    capped.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &capped);
    // The child has its own copy of memory, so lines collected there would never reach the parent;
    // they go through the pipe, one per line end.
    engine::setLogSink([&](const std::string& line) {
      const std::string withEnd = line + "\n";
      (void)!write(output[1], withEnd.data(), withEnd.size());
    });
    // _exit skips the exit handlers and static destructors copied from the parent, so the child
    // does not end as a second test run.
    _exit(work() ? 0 : 1);
  }
  // Reading ends only when no write end is open any more. Left open here, the parent's own copy
  // would make the loop below wait forever.
  close(output[1]);
  std::string text;
  char buffer[4096];
  // Reads to the end before waiting for the child: a child blocked on a full pipe would never
  // exit.
  for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(got));
  close(output[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
  // A child killed by a signal has no exit code; -1 stands in for it, so this check fails too and
  // shows the log.
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << text;
  std::vector<std::string> lines;
  std::istringstream split(text);
  for (std::string line; std::getline(split, line);) lines.push_back(line);
  return lines;
}

TEST(KeyValueStoreFaults, AFailedWriteSaysSoAndAFailedTransactionWritesNothing) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  // The temporary store is closed at the end of the statement, before the fork. The value 1 is
  // what must still be there at the end.
  ASSERT_TRUE(KeyValueStore(path).setIntegerForKey("DAYS", 1));
  const std::vector<std::string> lines = runUnderFileSizeLimit(64 * 1024, [&] {
    // 409600 bytes against a limit of 65536, so this value cannot fit whatever else the file
    // holds.
    const std::string large(400 * 1024, 'L');
    KeyValueStore store(path);
    // Each check says what went wrong on the child's log, which the test shows.
    const auto check = [](bool holds, const char* what) {
      if (!holds) engine::log("check failed: %s", what);
      return holds;
    };
    bool held = check(!store.setStringForKey("LARGE", large), "the large value reported written") &
                check(store.getStringForKey("LARGE", "").size() == large.size(), "the large value not read back") &
                check(!store.saveProblem().empty(), "no save problem after the failed write");
    {
      // The writes are settled when this object goes out of scope, so the outcome is checked after
      // the block. DAYS and TARU are small, yet must be dropped together with LARGE.
      engine::StoreTransaction transaction(store);
      store.setIntegerForKey("DAYS", 2);
      store.setStringForKey("LARGE", large);
      store.setIntegerForKey("TARU", 3);
    }
    // With & instead of && the last check still runs, and logs, after an earlier one has failed.
    return held & check(!store.saveProblem().empty(), "no save problem after the failed transaction");
  });
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("is full"), std::string::npos) << lines[0];
  // The parent has no size limit, so this store shows what really reached the disk.
  KeyValueStore reopened(path);
  EXPECT_EQ(reopened.getIntegerForKey("DAYS", 0), 1);
  EXPECT_FALSE(reopened.contains("LARGE"));
  EXPECT_FALSE(reopened.contains("TARU"));
  EXPECT_TRUE(reopened.saveProblem().empty());
}

// SQLite may hold no more memory than this: an allocation past it fails as when memory runs out.
class SqliteMemoryCap {
 public:
  explicit SqliteMemoryCap(sqlite3_int64 bytes) { sqlite3_hard_heap_limit64(bytes); }
  // The limit holds for every SQLite connection in the process, so it has to be lifted for the
  // tests that follow; zero removes it.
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
    // 4 MiB, against the cap of 1 MiB used below. It is written before the cap applies, and
    // asserted because without it the later opening would meet no fault.
    ASSERT_TRUE(store.setStringForKey("LARGE", std::string(4 * 1024 * 1024, 'L')));
  }
  kit::CapturedLog log;
  {
    // Opening fits; the large value does not, on every try.
    SqliteMemoryCap cap(1024 * 1024);
    KeyValueStore store(path);
    EXPECT_FALSE(store.contains("DAYS")) << "no values rather than some";
    EXPECT_FALSE(store.saveProblem().empty());
  }
  EXPECT_EQ(log.lines().size(), 1u);
  // Running out of memory says nothing about the file, so it must not be set aside as damaged.
  // Opened again without the cap, it still gives 12.
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"store.sqlite"});
  EXPECT_EQ(KeyValueStore(path).getIntegerForKey("DAYS", 0), 12);
}

TEST(KeyValueStoreFaults, AProblemThatComesBackSaveAfterSaveIsLoggedOnce) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  const std::string large(4 * 1024 * 1024, 'L');
  KeyValueStore store(path);
  kit::CapturedLog log;
  {
    // Small saves fit, large ones do not: the problem comes and goes, as on a disk that is nearly full.
    SqliteMemoryCap cap(1024 * 1024);
    // Each of the 20 rounds has one save that works and two that fail, the single large value and
    // the transaction: 40 failures in all.
    for (int day = 1; day <= 20; ++day) {
      ASSERT_TRUE(store.setIntegerForKey("DAYS", day));
      EXPECT_TRUE(store.saveProblem().empty()) << "a save that was written still shows the problem";
      EXPECT_FALSE(store.setStringForKey("LARGE", large));
      // Ends with each pass of the loop, after the two values below were set, so its failure is in
      // place when the next round's small save must clear it.
      engine::StoreTransaction transaction(store);
      store.setIntegerForKey("TARU", day);
      store.setStringForKey("LARGE", large);
    }
    // The last step of the last round was a failed transaction, with no good save after it.
    EXPECT_FALSE(store.saveProblem().empty());
  }
  const auto count = [&](const std::string& part) {
    return std::count_if(log.lines().begin(), log.lines().end(),
                         [&](const std::string& line) { return line.find(part) != std::string::npos; });
  };
  EXPECT_EQ(count("progress is not being saved"), 1);
  EXPECT_EQ(count("values of one save were not written"), 1);
  // One line for each kind of failure. The log must stay quiet on repeats even though
  // saveProblem() was empty in between.
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST(KeyValueStoreFaults, AFolderWhereTheStoreShouldBeIsNamedAsTheProblem) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  fs::create_directory(path);
  kit::CapturedLog log;
  {
    KeyValueStore store(path);
    EXPECT_FALSE(store.setIntegerForKey("DAYS", 1));
    EXPECT_EQ(store.saveProblem().find(path + " is a folder"), 0u) << store.saveProblem();
  }
  ASSERT_EQ(log.lines().size(), 1u);
  // The path's folder does exist, so this advice would send the reader the wrong way.
  EXPECT_EQ(log.lines()[0].find("make sure its folder exists"), std::string::npos) << log.lines()[0];
  EXPECT_TRUE(fs::is_directory(path));
}

TEST(KeyValueStoreFaults, AStoreFromBeforeTheChecksumsKeepsItsValuesAndGetsThem) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // Makes the table by hand with a key and a value only, so its rows carry nothing to check them
  // by.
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
  // A second opening reads the old rows and the new one together, after the first store has worked
  // on the file and closed it.
  KeyValueStore reopened(path);
  EXPECT_EQ(reopened.getIntegerForKey("DAYS", 0), 12);
  EXPECT_EQ(reopened.getStringForKey("NAME", ""), "たびびと");
  EXPECT_EQ(reopened.getIntegerForKey("TARU", 0), 3);
  // The message after << is evaluated only when the check fails, so an empty list is never
  // indexed.
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
}
