/*
 * Checks the store's ordinary contract and how it treats a file it finds at its path: its own, one
 * in use by another copy, a damaged or foreign one, or an empty one. Values are written through
 * one store and read through another, since a store also answers from memory and only a second
 * opening shows what was saved. Log lines are collected by a sink that points at a local vector,
 * so it is removed before that vector goes. The cases that set a file aside share
 * expectSetAsideAndFresh(), which returns the log line for the caller to check the stated reason.
 */
#include "engine/platform/KeyValueStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/ReportingChild.h"
#include "tests/kit/TempFolder.h"

using engine::KeyValueStore;

TEST(KeyValueStore, TypedValuesSurviveReopening) {
  kit::TempFolder folder;
  {
    KeyValueStore store(folder.file("store.sqlite"));
    store.setBoolForKey("SOUND_ON", true);
    store.setIntegerForKey("COUNT", -42);
    store.setInteger64ForKey("TIME", 2240000000);  // past 32 bits, read back whole on every build
    store.setFloatForKey("VOLUME", 0.25f);
    store.setDoubleForKey("RATE", 1.0 / 3.0);
    store.setStringForKey("NAME", "ゆうしゃ");
    // Replaces the value above instead of adding an entry, so seven calls leave the six entries
    // counted at the end.
    store.setStringForKey("NAME", "たびびと");
  }
  KeyValueStore store(folder.file("store.sqlite"));
  EXPECT_TRUE(store.getBoolForKey("SOUND_ON", false));
  EXPECT_EQ(store.getIntegerForKey("COUNT", 0), -42);
  EXPECT_EQ(store.getInteger64ForKey("TIME", 0), 2240000000);
  EXPECT_FLOAT_EQ(store.getFloatForKey("VOLUME", 1.0f), 0.25f);
  EXPECT_DOUBLE_EQ(store.getDoubleForKey("RATE", 0.0), 1.0 / 3.0);
  EXPECT_EQ(store.getStringForKey("NAME", ""), "たびびと");
  EXPECT_EQ(store.size(), 6u);
}

TEST(KeyValueStore, MissingOrMistypedValuesGiveTheDefault) {
  kit::TempFolder folder;
  KeyValueStore store(folder.file("store.sqlite"));
  store.setStringForKey("WORD", "abc");
  // The text is stored but is no number, so the typed getters fall back to the caller's default,
  // just as for a key that is absent.
  EXPECT_EQ(store.getIntegerForKey("WORD", 7), 7);
  EXPECT_EQ(store.getInteger64ForKey("WORD", 7), 7);
  EXPECT_FLOAT_EQ(store.getFloatForKey("WORD", 1.5f), 1.5f);
  EXPECT_TRUE(store.getBoolForKey("ABSENT", true));
  EXPECT_EQ(store.getStringForKey("ABSENT", "fallback"), "fallback");
}

namespace {
// Opens the store at path, saves one value, and checks that exactly one clear
// error was logged, the player is told where the old file was kept and it was
// kept beside the fresh one; gives the line.
std::string expectSetAsideAndFresh(const kit::TempFolder& folder, const std::string& path) {
  std::vector<std::string> lines;
  engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
  {
    KeyValueStore store(path);
    // Shows that the fresh store takes writes; the value is looked for again below, through a new
    // store on the same path.
    store.setIntegerForKey("AFTER", 3);
    EXPECT_EQ(store.readProblem().find(path + " could not be read ("), 0u) << store.readProblem();
    EXPECT_NE(store.readProblem().find("; it was kept as " + path + ".damaged-"), std::string::npos)
        << store.readProblem();
    EXPECT_TRUE(store.saveProblem().empty()) << store.saveProblem();
  }
  // Removed only after the store has closed, so that lines logged on closing count too, and before
  // the return, because the sink refers to the local vector.
  engine::setLogSink(nullptr);

  if (lines.size() != 1u) {
    // An ASSERT cannot be used in a function that returns a value, so the failure is added by
    // hand. Returning here also keeps lines[0] from being read when there is none.
    ADD_FAILURE() << lines.size() << " log lines";
    return "";
  }
  EXPECT_NE(lines[0].find("damaged or not a store of this game"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("started a fresh store"), std::string::npos) << lines[0];
  int keptAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    // rfind with position 0 looks at the start of the name only, so this is a test for the prefix.
    if (entry.path().filename().string().rfind("store.sqlite.damaged-", 0) == 0) ++keptAside;
  }
  EXPECT_EQ(keptAside, 1);
  EXPECT_EQ(KeyValueStore(path).getIntegerForKey("AFTER", 0), 3);
  return lines[0];
}
}  // namespace

TEST(KeyValueStore, EmptyPathKeepsValuesInMemoryOnly) {
  KeyValueStore store("");
  store.setIntegerForKey("DAYS", 12);
  EXPECT_EQ(store.getIntegerForKey("DAYS", 0), 12);
  // A second store with an empty path starts without DAYS: such stores share nothing.
  EXPECT_EQ(KeyValueStore("").getIntegerForKey("DAYS", 0), 0);
}

// The parameter is true when the first copy runs in another process, false when it is a second
// object in this one.
class StoreInUse : public ::testing::TestWithParam<bool> {};

// The first copy's values live in its write-ahead log only: it has not closed the store yet.
TEST_P(StoreInUse, ByAnotherCopyIsReadAndLeftAlone) {
  const bool anotherProcess = GetParam();
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  std::unique_ptr<KeyValueStore> first;
  std::unique_ptr<kit::ReportingChild> child;
  const auto saveTwo = [&](KeyValueStore& store) {
    store.setIntegerForKey("DAYS", 12);
    store.setStringForKey("NAME", "たびびと");
  };
  if (anotherProcess) {
    child = std::make_unique<kit::ReportingChild>([&](int reportFd) {
      KeyValueStore store(path);
      saveTwo(store);
      kit::ReportingChild::report(reportFd, 'S');
      // The child stays alive with its store open, so the file remains in use and its log unmerged
      // until the kill below.
      for (;;) pause();
    });
    char saved = 0;
    // Waits for the child's report, which comes after both saves; otherwise the second copy could
    // open the file before the values are there.
    ASSERT_TRUE(child->read(saved));
  } else {
    first = std::make_unique<KeyValueStore>(path);
    saveTwo(*first);
  }

  std::vector<std::string> lines;
  engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
  {
    KeyValueStore second(path);
    EXPECT_EQ(second.getIntegerForKey("DAYS", 0), 12);
    EXPECT_EQ(second.getStringForKey("NAME", ""), "たびびと");
    EXPECT_NE(second.saveProblem().find("in use by another running copy"), std::string::npos) << second.saveProblem();
    // The second copy may not write, but keeps 99 in its own memory. The last check of the test
    // shows that this value never reached the file.
    EXPECT_FALSE(second.setIntegerForKey("DAYS", 99));
    EXPECT_EQ(second.getIntegerForKey("DAYS", 0), 99);
  }
  engine::setLogSink(nullptr);

  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("in use by another running copy"), std::string::npos) << lines[0];
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);  // the file and its log
  if (first) {
    // The first copy must still be able to save after the second has come and gone.
    EXPECT_TRUE(first->setIntegerForKey("DAYS", 13));
    first.reset();
  } else {
    // The child never closes its store by itself, and the file must be free before it is opened
    // again below.
    child->kill();
  }
  // Only the copy in this process saved 13 afterwards; the child's last value was 12.
  EXPECT_EQ(KeyValueStore(path).getIntegerForKey("DAYS", 0), anotherProcess ? 12 : 13);
}

INSTANTIATE_TEST_SUITE_P(Copies, StoreInUse, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "InAnotherProcess" : "InThisProcess");
                         });

// The bytes are a std::string because some cases contain zero bytes, at which a C string would
// end. The reason is a part that the log line must contain.
struct DamagedFile {
  const char* what;
  std::string bytes;
  const char* reason;
};

class DamagedStore : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedStore, IsSetAsideWithAClearMessage) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  std::ofstream(path, std::ios::binary) << GetParam().bytes;
  std::string line = expectSetAsideAndFresh(folder, path);
  EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
}

TEST(KeyValueStore, ForeignDatabaseIsNotTakenOver) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // A sound SQLite file, but with a table the store did not make. It must be kept aside with its
  // contents, not have entries added to it.
  sqlite3_exec(db, "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('hello')", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  std::string line = expectSetAsideAndFresh(folder, path);
  EXPECT_NE(line.find("(an SQLite database made by another program)"), std::string::npos) << line;
}

// An SQLite header takes 100 bytes, so files of 1, 40 and 99 bytes are reported by their length,
// while the longer ones get SQLite's own message. In "damaged pages" the length 40 is given
// because the text has a zero byte inside: 15 characters, that zero, 23 more and the closing zero.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStore,
    ::testing::Values(DamagedFile{"plain text", std::string(200, 't'), "file is not a database"},
                      DamagedFile{"short text", "this is not a database at all, just text", "only 40 bytes long"},
                      DamagedFile{
                          "damaged pages",
                          std::string("SQLite format 3\0garbage after the magic", 40) + std::string(4096, '\x7f'),
                          "file is not a database"},
                      DamagedFile{"one byte", "x", "only 1 bytes long"},
                      DamagedFile{"one byte short of a header", std::string(99, '\0'), "only 99 bytes long"}),
    kit::CaseName());

struct KilledAtBirth {
  const char* what;
  // Is "" when there is no journal, never null: the test looks at its first character.
  const char* emptyJournal;  // the suffix of an empty journal beside the file, if any
};

class StoreKilledAsItWasMade : public ::testing::TestWithParam<KilledAtBirth> {};

// A kill while the first start makes the store leaves an empty file, sometimes with an empty journal.
TEST_P(StoreKilledAsItWasMade, OpensAsAFreshStoreWithoutAWord) {
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  // Opening the stream is enough to create the file, with no bytes in it.
  std::ofstream(path, std::ios::binary).flush();
  if (*GetParam().emptyJournal) std::ofstream(path + GetParam().emptyJournal, std::ios::binary).flush();
  std::vector<std::string> lines;
  engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
  {
    KeyValueStore store(path);
    EXPECT_TRUE(store.setIntegerForKey("AFTER", 3));
    EXPECT_TRUE(store.saveProblem().empty()) << store.saveProblem();
  }
  engine::setLogSink(nullptr);
  EXPECT_TRUE(lines.empty()) << lines.front();
  // An empty file holds nothing to keep, so no copy is made of it, unlike the file of one byte in
  // DamagedStore.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
  }
  EXPECT_EQ(KeyValueStore(path).getIntegerForKey("AFTER", 0), 3);
}

INSTANTIATE_TEST_SUITE_P(Files, StoreKilledAsItWasMade,
                         ::testing::Values(KilledAtBirth{"empty file", ""},
                                           KilledAtBirth{"empty file and empty rollback journal", "-journal"},
                                           KilledAtBirth{"empty file and empty write-ahead log", "-wal"}),
                         kit::CaseName());
