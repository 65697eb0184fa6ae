#pragma once

#include <cstdint>
#include <string>

// What a screen hears of the leaderboards and achievements while it is the game's listener
// (Game::setGameCenterListener). Only the connection status must be handled; the rest do nothing unless
// a screen wants them.
class GameCenterListener {
 public:
  virtual void onGameCenterConnectionStatusChanged(int status) = 0;
  virtual void onGameCenterScoreSubmitted(const std::string& /*name*/, int64_t /*score*/, bool /*today*/, bool /*week*/,
                                          bool /*allTime*/) {}
  virtual void onGameCenterScoreRetrieved(const std::string& /*name*/, int /*timeSpan*/, int /*collection*/,
                                          int64_t /*score*/) {}
  virtual void onGameCenterScoreRetrieveFailed(const std::string& /*name*/, int /*timeSpan*/, int /*collection*/,
                                               int64_t /*score*/) {}
  virtual void onGameCenterScoreJsonRetrieved(const std::string& /*name*/, int /*timeSpan*/, int /*collection*/,
                                              const std::string& /*json*/) {}
  virtual void onGameCenterScoreJsonRetrieveFailed(const std::string& /*name*/, int /*timeSpan*/, int /*collection*/,
                                                   const std::string& /*json*/) {}
  virtual void onGameCenterRankRetrieved(const std::string& /*key*/, int /*rank*/) {}
  virtual void onGameCenterRankRetrieveFailed(const std::string& /*key*/, const std::string& /*message*/) {}
  virtual void onGameCenterIncrementalAchievementUnlocked(const std::string& /*name*/) {}
  virtual void onGameCenterIncrementalAchievementStepped(const std::string& /*name*/, int /*steps*/) {}
  virtual void onGameCenterIncrementalAchievementStepFailed(const std::string& /*name*/, int /*steps*/) {}
  virtual void onGameCenterAchievementUnlocked(const std::string& /*name*/, bool /*newly*/) {}
  virtual void onGameCenterAchievementUnlockFailed(const std::string& /*name*/, bool /*newly*/) {}
  virtual void onGameCenterAchievementsLoaded(const std::string& /*json*/) {}
  virtual void onGameCenterSetSteps(const std::string& /*name*/, int /*steps*/) {}
  virtual void onGameCenterSetStepsFailed(const std::string& /*name*/, int /*steps*/, int /*code*/,
                                          const std::string& /*message*/) {}
  virtual void onGameCenterReveal(const std::string& /*name*/) {}
  virtual void onGameCenterRevealFailed(const std::string& /*name*/, int /*code*/, const std::string& /*message*/) {}

 protected:
  ~GameCenterListener() = default;
};
