#pragma once

#include <string>
#include <vector>

#include "bridge/GameServices.h"
#include "platform/desktop/DelayedCalls.h"

class DeviceOverlay;

// The game services of the desktop. Sign-in and social login always succeed; the leaderboards are a
// LocalLeaderboard in the key/value store. A submitted score is answered, as the phone's Java side does,
// with the player's rank among the scores held through the common event kRankEvent, and the
// service's own score event; the player-centred query answers with the player's best. Answers come on the
// next frame, as the phone's would, except a score's, which takes as long as a leaderboard server
// usually does (kScoreAnswerSeconds): the game screen shows a rank only once its death buttons are
// on, so an answer on the next frame would never be seen. Showing a leaderboard or the review prompt writes a log
// line and shows the phone card of the overlay given (the store's review page is opened as a link by the game
// itself).
class DesktopGameServices : public GameServices {
 public:
  static constexpr int kConnected = 1;
  static constexpr int kDisconnected = 0;
  static constexpr float kScoreAnswerSeconds = 2.5f;

  explicit DesktopGameServices(DeviceOverlay* overlay = nullptr);
  ~DesktopGameServices() override;

  void initSocialLogin(SocialLoginListener* listener) override { socialListener_ = listener; }
  void logInSocial() override;
  void logOutSocial() override;
  bool isLoggedInSocial() override { return loggedInSocial_; }

  void initReview(ReviewServiceListener*) override {}
  void showReview(bool force) override;
  void countSignificantEvent(bool) override {}

  // Signs in at once, as a phone's silent sign-in does.
  void initLeaderboard(LeaderboardServiceListener* listener) override;
  void signIn() override;
  void signOut() override;
  bool isSignedIn() override { return signedIn_; }
  std::string getPlayerId() override { return signedIn_ ? kPlayerId : ""; }
  std::string getPlayerAccountField(const std::string& field) override;
  void submitScore(const std::string& name, int64_t score) override;
  void showLeaderboard(const std::string& name) override;
  void retrieveMyScore(const std::string& name, int timeSpan, int collection) override;
  void showAchievements() override;
  void unlockAchievement(const std::string& name) override;
  void incrementAchievement(const std::string& name, double steps) override;
  void retrievePlayerCenteredScores(const std::string& name, int timeSpan, int collection, int count) override;

 private:
  static constexpr const char* kPlayerId = "desktop-player";
  static constexpr const char* kPlayerName = "Desktop Player";

  SocialLoginListener* socialListener_ = nullptr;
  LeaderboardServiceListener* leaderboardListener_ = nullptr;
  bool loggedInSocial_ = false;
  bool signedIn_ = false;
  // The answers, delivered as the frames pass.
  DelayedCalls answers_;
  // Where the phone cards go; null in tests that have none.
  DeviceOverlay* overlay_;
  int frameHook_;
};
