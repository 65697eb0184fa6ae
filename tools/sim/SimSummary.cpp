#include "tools/sim/SimSummary.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "rules/FoodInfo.h"

namespace {
constexpr double kMedian = 0.5;
constexpr double kNinetieth = 0.9;

// Nearest rank: the smallest value with at least that share of the values at or below it.
int percentile(const std::vector<int>& sorted, double share) {
  size_t rank = size_t(std::ceil(share * double(sorted.size())));
  return sorted[std::max<size_t>(rank, 1) - 1];
}
}  // namespace

void SimSummary::add(const RunOutcome& outcome) {
  days_.push_back(outcome.days);
  taruPower_.push_back(outcome.earnedTaruPower);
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
  std::vector<DeathCause> all = {{kStarvation, starvations_}};
  all.insert(all.end(), foods.begin(), foods.end());
  return all;
}

Spread SimSummary::spreadOf(std::vector<int> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  double sum = std::accumulate(values.begin(), values.end(), 0.0);
  return {percentile(values, kMedian), sum / double(values.size()), percentile(values, kNinetieth)};
}
