/*
 * Gathers run outcomes into counts per value and works out the figures only when asked. add puts
 * each run once into both days_ and taruPower_, so runs_ is the total for either map, which
 * spreadOf relies on.
 */
#include "tools/sim/SimSummary.h"

#include <algorithm>
#include <cmath>

#include "rules/FoodInfo.h"

namespace {
constexpr double kMedian = 0.5;
constexpr double kNinetieth = 0.9;

// Nearest rank: the smallest value with at least that share of the runs at or below it.
int percentile(const std::map<int, long long>& counts, long long total, double share) {
  // Five runs give ceil(2.5) = 3 for the median, four give 2. The lower bound of 1 keeps the rank
  // on a real run.
  long long rank = std::max(1LL, (long long)std::ceil(share * double(total)));
  long long seen = 0;
  for (const auto& [value, count] : counts) {
    seen += count;
    if (seen >= rank) return value;
  }
  return counts.rbegin()->first;
}
}  // namespace

void SimSummary::add(const RunOutcome& outcome) {
  ++runs_;
  ++days_[outcome.days];
  ++taruPower_[outcome.earnedTaruPower];
  // A run stopped alive counts in the spreads but has no cause.
  if (!outcome.died) return;
  ++deaths_;
  if (outcome.starved) {
    ++starvations_;
  } else {
    ++deathsByFood_[outcome.killer->name];
  }
}

std::vector<DeathCause> SimSummary::causes() const {
  std::vector<DeathCause> foods;
  for (const auto& [name, runs] : deathsByFood_) foods.push_back({name, runs});
  std::sort(foods.begin(), foods.end(), [](const DeathCause& a, const DeathCause& b) {
    return a.runs != b.runs ? a.runs > b.runs : a.name < b.name;
  });
  // Starvation is listed even with no deaths.
  std::vector<DeathCause> all = {{kStarvation, starvations_}};
  all.insert(all.end(), foods.begin(), foods.end());
  return all;
}

Spread SimSummary::spreadOf(const Counts& counts) const {
  // Without runs the mean would divide by zero and percentile would read the end of an empty map.
  if (counts.empty()) return {};
  double sum = 0.0;
  for (const auto& [value, count] : counts) sum += double(value) * double(count);
  return {percentile(counts, runs_, kMedian), sum / double(runs_), percentile(counts, runs_, kNinetieth)};
}
