/*
 * Keeps finished runs in the data store, each under keys ending in its number, with a separate
 * count of them. Loading reads the count and then the newest runs up to the limit; older ones are
 * fetched when all are asked for. The run numbers in memory reach from firstHeld to savedCount - 1
 * without gaps, which loading, adding and fetching each preserve.
 */
#include "rules/RecordManager.h"

#include <algorithm>
#include <iterator>

#include "rules/StoredKey.h"
#include "services/DataManager.h"

namespace {
constexpr char kSavedCountKey[] = "MY_TOTAL_SAVED_RECORD";
// Each run's keys end in its number, from 0 in the order written.
constexpr char kDaysKey[] = "RECORD_DAYS_%lu";
constexpr char kReasonKey[] = "RECORD_REASON_%lu";
constexpr char kDescriptionKey[] = "RECORD_DESC_%lu";
constexpr char kDateKey[] = "RECORD_DATE_%lu";
constexpr char kDeathIndexKey[] = "DEATH_INDEX_%lu";
constexpr bool kEncrypt = true;

constexpr int kMissingDays = -1;
constexpr char kMissingReason[] = "null reason";
constexpr char kMissingDescription[] = "null description";
constexpr char kMissingDate[] = "null date";
constexpr int kMissingDeathIndex = -1;

DataManager* data() { return DataManager::getInstance(); }
}  // namespace

// The limit is set before the body runs, as loadData uses it to choose what to read.
RecordManager::RecordManager(int readableLimit) : readableLimit(readableLimit) { loadData(); }

void RecordManager::loadData() {
  records.clear();
  // A damaged count reads as -1; counting on from it would number the next run below the ones in memory.
  savedCount = std::max(data()->loadData(kSavedCountKey, 0, kEncrypt), 0);
  unsigned long count = static_cast<unsigned long>(savedCount);
  // With 12 stored runs and a limit of 5 this is 7, so runs 7 to 11 are read; taking the smaller
  // value keeps the unsigned subtraction from wrapping when fewer runs exist than the limit.
  firstHeld = count - std::min(count, static_cast<unsigned long>(std::max(readableLimit, 0)));
  records.reserve(count - firstHeld);
  for (unsigned long run = firstHeld; run < count; ++run) records.push_back(readRun(run));
}

Record RecordManager::readRun(unsigned long run) {
  Record record;
  record.days = data()->loadData(storedKey(kDaysKey, run), kMissingDays, kEncrypt);
  record.reason = data()->loadData(storedKey(kReasonKey, run), kMissingReason, kEncrypt);
  record.description = data()->loadData(storedKey(kDescriptionKey, run), kMissingDescription, kEncrypt);
  record.date = data()->loadData(storedKey(kDateKey, run), kMissingDate, kEncrypt);
  record.deathIndex = data()->loadData(storedKey(kDeathIndexKey, run), kMissingDeathIndex, kEncrypt);
  return record;
}

const std::vector<Record>& RecordManager::getAllRecords() const {
  if (firstHeld > 0) {
    std::vector<Record> older;
    older.reserve(firstHeld + records.size());
    for (unsigned long run = 0; run < firstHeld; ++run) older.push_back(readRun(run));
    // The held runs follow the older ones to keep oldest first; they can be moved from because
    // records is replaced next.
    older.insert(older.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
    records = std::move(older);
    firstHeld = 0;
  }
  return records;
}

void RecordManager::addRecord(const std::string& reason, const std::string& description, const std::string& date,
                              int days, int deathIndex) {
  // The next free number is the count itself. After a reload, a run that was stored but never
  // counted is overwritten here.
  unsigned long run = static_cast<unsigned long>(savedCount);
  data()->saveData(storedKey(kDaysKey, run), days, kEncrypt);
  data()->saveData(storedKey(kReasonKey, run), reason, kEncrypt);
  data()->saveData(storedKey(kDescriptionKey, run), description, kEncrypt);
  data()->saveData(storedKey(kDateKey, run), date, kEncrypt);
  data()->saveData(storedKey(kDeathIndexKey, run), deathIndex, kEncrypt);
  records.push_back(Record{reason, description, date, days, deathIndex});
  savedCount = static_cast<int>(run + 1);
  data()->saveData(kSavedCountKey, savedCount, kEncrypt);
}

std::vector<Record> RecordManager::getCanReadRecord() const {
  // Adding runs or fetching the older ones can leave more than the limit in memory, so the cut is
  // made again here.
  size_t count = std::min(records.size(), static_cast<size_t>(std::max(readableLimit, 0)));
  return std::vector<Record>(records.rbegin(), records.rbegin() + count);
}

std::vector<Record> RecordManager::getBestRecord(int n) const {
  std::vector<Record> best = getCanReadRecord();
  std::sort(best.begin(), best.end(), compareGreaterDays);
  best.resize(std::min(best.size(), static_cast<size_t>(std::max(n, 0))));
  return best;
}
