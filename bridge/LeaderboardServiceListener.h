#pragma once

#include <cstdint>
#include <string>

// Events of the game services' leaderboards and achievements, as the service reports them. Time spans
// and collections are the service's numbers (time span 2 is all time; collection 2 the public one).
class LeaderboardServiceListener {
 public:
  virtual void onConnectionStatusChanged(int status) = 0;
  // today, week and allTime: whether the score is the player's best of that span.
  virtual void onScoreSubmitted(const std::string& name, int64_t score, bool today, bool week, bool allTime) = 0;
  virtual void onMyScoreRetrieved(const std::string& name, int timeSpan, int collection, int64_t score) = 0;
  virtual void onIncrementalAchievementUnlocked(const std::string& name) = 0;
  virtual void onIncrementalAchievementStepped(const std::string& name, double steps) = 0;
  virtual void onAchievementUnlocked(const std::string& name, bool newly) = 0;
  // The scores around the player's own: a JSON array of {"rank": N, "score": N, ...} entries.
  virtual void onPlayerCenteredScores(const std::string& name, int timeSpan, int collection,
                                      const std::string& json) = 0;

 protected:
  ~LeaderboardServiceListener() = default;
};
