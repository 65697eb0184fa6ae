#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/sim/Simulator.h"

// Median, mean and 90th percentile of one figure over the runs. Percentiles are nearest-rank: the median of
// an even number of runs is the lower of the two middle ones.
struct Spread {
  int median = 0;
  double mean = 0;
  int p90 = 0;
};

// What ended the runs of one cause, for the table of causes.
struct DeathCause {
  std::string name;  // the food's name, or "starvation"
  int runs;
};

// The figures of many simulated runs: days survived, taru power earned, and what ended them.
class SimSummary {
 public:
  static constexpr char kStarvation[] = "starvation";
  // How many runs ended on each value: memory grows with the distinct values, never with the runs.
  using Counts = std::map<int, long long>;

  void add(const RunOutcome& outcome);

  int runs() const { return runs_; }
  int deaths() const { return deaths_; }
  // Runs stopped alive at the day cap.
  int stopped() const { return runs() - deaths_; }
  Spread days() const { return spreadOf(days_); }
  const Counts& runsByDays() const { return days_; }
  Spread taruPower() const { return spreadOf(taruPower_); }
  // Starvation first, then the foods from most to fewest deaths (equal counts by name).
  std::vector<DeathCause> causes() const;

 private:
  Spread spreadOf(const Counts& counts) const;

  Counts days_;
  Counts taruPower_;
  int runs_ = 0;
  int deaths_ = 0;
  int starvations_ = 0;
  // By name, as the player knows a food: entries of one name in two categories count as one food.
  std::map<std::string, int> deathsByFood_;
};
