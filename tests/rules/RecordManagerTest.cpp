/*
 * Checks how RecordManager keeps finished runs in the key-value store and shows them again: newest
 * first, best by days, or all in the order they were stored. Each run has its own keys ending in
 * its number, counted from 0, and a stored total supplies the number of the next run. Tests
 * usually store some runs, restart the store and build a new book, so that what they read has been
 * through storage. A book built before a restart must not be used after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/KeyValueStore.h"
#include "rules/RecordManager.h"
#include "services/DataManager.h"
#include "tests/rules/StoreFixture.h"

namespace {
// How many of the newest runs a book considers for its newest and best views; older ones stay
// stored.
constexpr int kReadableLimit = 16;

class RecordManagerTest : public StoreFixture {
 protected:
  // Stores runs of the given lengths, in order, as finished runs of earlier starts.
  void storeRuns(const std::vector<int>& days) {
    RecordManager book(kReadableLimit);
    for (size_t i = 0; i < days.size(); ++i) {
      // The death index runs from 0 to 12 and begins again, so the fourteenth run has 0.
      book.addRecord("food " + std::to_string(i), "cause", "2024/3/9  07:05", days[i], int(i) % 13);
    }
    restart();
  }
  static std::vector<int> daysOf(const std::vector<Record>& records) {
    std::vector<int> days;
    for (const Record& record : records) days.push_back(record.days);
    return days;
  }
};

TEST_F(RecordManagerTest, FreshInstallHasEmptyViews) {
  RecordManager book(kReadableLimit);
  EXPECT_TRUE(book.getCanReadRecord().empty());
  EXPECT_TRUE(book.getBestRecord(5).empty());
}

TEST_F(RecordManagerTest, FirstDeathIsStoredAsRunZeroAndCounted) {
  // The book is a temporary that is gone after this statement, so the checks below see only what
  // reached the store.
  RecordManager(kReadableLimit).addRecord("毒きのこ", "胞子を吸いこんだ", "2024/3/9  07:05", 12, 4);
  // The total is a count while the keys carry a number from 0, so after one run the total is 1 and
  // the keys end in 0.
  EXPECT_EQ(storedText("MY_TOTAL_SAVED_RECORD"), "1");
  EXPECT_EQ(storedText("RECORD_DAYS_0"), "12");
  EXPECT_EQ(storedText("RECORD_REASON_0"), "毒きのこ");
  EXPECT_EQ(storedText("RECORD_DESC_0"), "胞子を吸いこんだ");
  EXPECT_EQ(storedText("RECORD_DATE_0"), "2024/3/9  07:05");
  EXPECT_EQ(storedText("DEATH_INDEX_0"), "4");

  restart();
  std::vector<Record> runs = RecordManager(kReadableLimit).getCanReadRecord();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].reason, "毒きのこ");
  EXPECT_EQ(runs[0].description, "胞子を吸いこんだ");
  EXPECT_EQ(runs[0].date, "2024/3/9  07:05");
  EXPECT_EQ(runs[0].days, 12);
  EXPECT_EQ(runs[0].deathIndex, 4);
}

TEST_F(RecordManagerTest, ViewsConsiderOnlyTheNewestSixteenRuns) {
  std::vector<int> days;
  // Run 2 has 100 days, more than any other, but of 20 runs only 4 to 19 are in view. It must
  // therefore be missing from the best list as well, which starts at 19.
  for (int run = 0; run < 20; ++run) days.push_back(run == 2 ? 100 : run);
  storeRuns(days);
  RecordManager book(kReadableLimit);
  std::vector<int> newestFirst;
  for (int run = 19; run >= 4; --run) newestFirst.push_back(run);
  EXPECT_EQ(daysOf(book.getCanReadRecord()), newestFirst);
  EXPECT_EQ(daysOf(book.getBestRecord(5)), (std::vector<int>{19, 18, 17, 16, 15}));
}

// The book reads only the runs its views show at start; asking for all reads the older ones, and a run
// added before or after that is numbered on from the stored count.
TEST_F(RecordManagerTest, AllRunsAreThereWhenAskedForAndNewOnesNumberOnFromTheCount) {
  std::vector<int> days;
  for (int run = 0; run < 20; ++run) days.push_back(run);
  storeRuns(days);
  RecordManager book(kReadableLimit);
  // The book has read only 16 of the 20 runs. Numbering by what it holds in memory would give this
  // run 16 and overwrite an older one; the stored count gives 20.
  book.addRecord("starved", " ", "2024/1/1  00:00", 20, 0);
  EXPECT_EQ(storedText("RECORD_DAYS_20"), "20");
  days.push_back(20);
  EXPECT_EQ(daysOf(book.getAllRecords()), days);
  // Reading in the older runs must not change which run the newest-first view begins with.
  EXPECT_EQ(book.getCanReadRecord().front().days, 20);
  book.addRecord("starved", " ", "2024/1/1  00:00", 21, 0);
  EXPECT_EQ(storedText("RECORD_DAYS_21"), "21");
  EXPECT_EQ(book.getAllRecords().size(), 22u);
  EXPECT_EQ(book.getSavedCount(), 22);
}

TEST_F(RecordManagerTest, BestRunsComeByDaysFromMostToFewest) {
  storeRuns({10, 30, 20});
  RecordManager book(kReadableLimit);
  EXPECT_EQ(daysOf(book.getBestRecord(5)), (std::vector<int>{30, 20, 10}));
  EXPECT_EQ(daysOf(book.getBestRecord(2)), (std::vector<int>{30, 20}));
  // Asking for more runs than exist gives all three, and a count of zero or less gives none.
  EXPECT_TRUE(book.getBestRecord(0).empty());
  EXPECT_TRUE(book.getBestRecord(-1).empty());
}

TEST_F(RecordManagerTest, RunWithLostKeysLoadsWithDefaults) {
  // The total promises two runs, but only the days of run 0 are stored. Newest first puts run 1 at
  // the front, made up wholly of defaults, and run 0 with its 7 days behind it.
  DataManager::getInstance()->saveData("MY_TOTAL_SAVED_RECORD", 2, true);
  DataManager::getInstance()->saveData("RECORD_DAYS_0", 7, true);
  std::vector<Record> runs = RecordManager(kReadableLimit).getCanReadRecord();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].days, -1);
  EXPECT_EQ(runs[0].deathIndex, -1);
  EXPECT_EQ(runs[0].reason, "null reason");
  EXPECT_EQ(runs[0].description, "null description");
  EXPECT_EQ(runs[0].date, "null date");
  EXPECT_EQ(runs[1].days, 7);
}

TEST_F(RecordManagerTest, NewRunsAfterARestartContinueTheNumbering) {
  storeRuns({3, 4});
  RecordManager(kReadableLimit).addRecord("starved", " ", "2024/1/1  00:00", 5, 0);
  EXPECT_EQ(storedText("RECORD_DAYS_2"), "5");
  EXPECT_EQ(storedText("MY_TOTAL_SAVED_RECORD"), "3");
}

TEST_F(RecordManagerTest, DamagedCountStartsTheBookAgainInsteadOfLosingTheNextRun) {
  // Written straight to the store, past DataManager, so that the total cannot be read back as a
  // number. The book then counts from zero, and the next run becomes run 0 with a total of 1.
  store()->setStringForKey("MY_TOTAL_SAVED_RECORD", "not a stored form");
  RecordManager book(kReadableLimit);
  EXPECT_TRUE(book.getCanReadRecord().empty());
  book.addRecord("starved", " ", "2024/1/1  00:00", 5, 0);
  EXPECT_EQ(storedText("MY_TOTAL_SAVED_RECORD"), "1");
  restart();
  EXPECT_EQ(daysOf(RecordManager(kReadableLimit).getCanReadRecord()), std::vector<int>{5});
}

TEST_F(RecordManagerTest, LoadingAgainDoesNotRepeatRuns) {
  storeRuns({8});
  RecordManager book(kReadableLimit);
  // The constructor has already loaded the runs, so a second load has to replace them rather than
  // append.
  book.loadData();
  EXPECT_EQ(daysOf(book.getCanReadRecord()), std::vector<int>{8});
}

TEST(RecordManagerOrderTest, CompareGreaterDaysIsStrict) {
  Record longer{"a", "b", "c", 9, 0};
  Record shorter{"a", "b", "c", 3, 0};
  EXPECT_TRUE(RecordManager::compareGreaterDays(longer, shorter));
  EXPECT_FALSE(RecordManager::compareGreaterDays(shorter, longer));
  // Equal days must compare false both ways; std::sort requires a strict order, and breaking that
  // is undefined behaviour.
  EXPECT_FALSE(RecordManager::compareGreaterDays(longer, longer));
}
}  // namespace
