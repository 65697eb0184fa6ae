#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The leaderboards of a machine without an online service: the scores submitted to each leaderboard,
// kept in the key/value store (a plain text entry per leaderboard, the best kMaxScores scores). A score's
// rank is 1 + the number of held scores above it, so equal scores share a rank.
class LocalLeaderboard {
 public:
  static constexpr std::size_t kMaxScores = 100;
  static constexpr const char* kKeyPrefix = "DESKTOP_LEADERBOARD_";

  // Adds the score and gives its rank among the scores held with it.
  static int submit(const std::string& name, int64_t score);
  // The held scores, best first.
  static std::vector<int64_t> scores(const std::string& name);

 private:
  static int rankOf(const std::vector<int64_t>& scores, int64_t score);
};
