#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// Single calls timed one by one, for a figure measured against its floor in the same run:
// both timed the same way, each quoted by its median.
class CallTimes {
 public:
  template <class Call>
  double time(Call&& call) {
    auto start = std::chrono::steady_clock::now();
    call();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    seconds_.push_back(seconds);
    return seconds;
  }

  double median() const {
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
  }

 private:
  std::vector<double> seconds_;
};

// The counter every figure reports: ours over its floor, 1 at the floor.
inline double floorRatio(const CallTimes& ours, const CallTimes& floor) {
  double floorSeconds = floor.median();
  return floorSeconds > 0.0 ? ours.median() / floorSeconds : 0.0;
}

}  // namespace bench
