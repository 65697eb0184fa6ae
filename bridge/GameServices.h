#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class LeaderboardServiceListener;
class ReviewServiceListener;
class SocialLoginListener;

// The platform's game services: social login, the store-review prompt, leaderboards and achievements.
// This base is the platform without any: every operation does nothing and gives its default (false, ""),
// and no event ever comes. A platform that has them derives and names its factory before the game starts;
// the game context makes one through create() and owns it.
class GameServices {
 public:
  using Factory = std::function<std::unique_ptr<GameServices>()>;
  // The common event that brings a submitted score's rank back to the game, the rank as its value.
  static constexpr const char* kRankEvent = "GameCenter_Rank";
  // The common event of a finished share (its key may go on, as "GameShare_Twitter"), and its value for success.
  static constexpr const char* kShareEvent = "GameShare";
  static constexpr const char* kShareSucceeded = "1";

  // An empty factory goes back to the services that do nothing.
  static void setFactory(Factory factory);
  static std::unique_ptr<GameServices> create();

  GameServices() = default;
  virtual ~GameServices() = default;
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  // Each init names the listener of that service's events (not owned; it outlives the services).
  virtual void initSocialLogin(SocialLoginListener* /*listener*/) {}
  virtual void logInSocial() {}
  virtual void logOutSocial() {}
  virtual bool isLoggedInSocial() { return false; }

  virtual void initReview(ReviewServiceListener* /*listener*/) {}
  virtual void showReview(bool /*force*/) {}
  virtual void countSignificantEvent(bool /*force*/) {}

  virtual void initLeaderboard(LeaderboardServiceListener* /*listener*/) {}
  virtual void signIn() {}
  virtual void signOut() {}
  virtual bool isSignedIn() { return false; }
  virtual std::string getPlayerId() { return ""; }
  virtual std::string getPlayerAccountField(const std::string& /*field*/) { return ""; }
  virtual void submitScore(const std::string& /*name*/, int64_t /*score*/) {}
  // An empty name shows every leaderboard.
  virtual void showLeaderboard(const std::string& /*name*/) {}
  virtual void retrieveMyScore(const std::string& /*name*/, int /*timeSpan*/, int /*collection*/) {}
  virtual void showAchievements() {}
  virtual void unlockAchievement(const std::string& /*name*/) {}
  virtual void incrementAchievement(const std::string& /*name*/, double /*steps*/) {}
  virtual void retrievePlayerCenteredScores(const std::string& /*name*/, int /*timeSpan*/, int /*collection*/,
                                            int /*count*/) {}
};
