#pragma once

#include <string>
#include <vector>

#include "rules/Record.h"

// The book of runs: every finished run, stored as it ends. Its views consider only the newest readableLimit
// runs, so only those are read at start; the older ones are read when all are asked for.
class RecordManager {
 public:
  explicit RecordManager(int readableLimit);

  // Replaces the runs in memory with the newest stored ones.
  void loadData();
  // Appends a finished run and stores it; the count is stored last, so a run cut off half-way is not counted.
  void addRecord(const std::string& reason, const std::string& description, const std::string& date, int days,
                 int deathIndex);

  // The newest runs first, at most readableLimit of them.
  std::vector<Record> getCanReadRecord() const;
  // The readable runs from most to fewest days, cut to the first n.
  std::vector<Record> getBestRecord(int n) const;
  // The order of getBestRecord; runs of equal days come out in no defined order.
  static bool compareGreaterDays(const Record& a, const Record& b) { return a.days > b.days; }
  // Every stored run, oldest first, and the stored count of runs: for read-backs such as the desktop's dump.
  const std::vector<Record>& getAllRecords() const;
  int getSavedCount() const { return savedCount; }

 private:
  // The run stored under this number, with the stated defaults for what is missing.
  static Record readRun(unsigned long run);

  mutable std::vector<Record> records;  // oldest first, from run number firstHeld
  mutable unsigned long firstHeld = 0;
  int readableLimit;
  int savedCount = 0;
};
