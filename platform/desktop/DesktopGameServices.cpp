/*
 * Answers the game's service calls on the machine itself. Sign-in flags change at once, while the
 * listeners are told through a queue that a frame hook advances, so no listener is called from
 * inside a request. Scores are kept by LocalLeaderboard, and its ranks and bests are read at the
 * time of the request. A queued answer looks at its listener when it runs, so one registered in
 * the meantime is told and a null one is skipped.
 */
#include "platform/desktop/DesktopGameServices.h"

#include "bridge/CommonFunction.h"
#include "bridge/LeaderboardServiceListener.h"
#include "bridge/SocialLoginListener.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "platform/desktop/DeviceOverlay.h"
#include "platform/desktop/LocalLeaderboard.h"

namespace {
// A score is each span's best on a machine that keeps no dates with it.
constexpr bool kBestOfEverySpan = true;
}  // namespace

DesktopGameServices::DesktopGameServices(DeviceOverlay* overlay)
    : overlay_(overlay),
      frameHook_(engine::Director::getInstance()->addFrameHook([this](float dt) { answers_.advance(dt); })) {}

// The hook refers to answers_ through this object, so it must be gone before the queue is
// destroyed.
DesktopGameServices::~DesktopGameServices() { engine::Director::getInstance()->removeFrameHook(frameHook_); }

void DesktopGameServices::logInSocial() {
  // isLoggedInSocial is already true before the listener hears of it on a later frame.
  loggedInSocial_ = true;
  answers_.later([this] {
    if (socialListener_) socialListener_->onSocialLoginChanged(true, "");
  });
}

void DesktopGameServices::logOutSocial() {
  loggedInSocial_ = false;
  answers_.later([this] {
    if (socialListener_) socialListener_->onSocialLoginChanged(false, "");
  });
}

void DesktopGameServices::showReview(bool force) {
  engine::log("game services: review prompt (force %d)", force);
  if (overlay_) overlay_->showPhoneCard("the store's review prompt opens");
}

void DesktopGameServices::initLeaderboard(LeaderboardServiceListener* listener) {
  // The listener is stored before signing in, so it receives the connection answer that signIn
  // queues.
  leaderboardListener_ = listener;
  signIn();
}

void DesktopGameServices::signIn() {
  signedIn_ = true;
  answers_.later([this] {
    // The status is fixed when the answer is queued, not read from signedIn_. Signing in and out
    // before the next frame therefore reports both states, not just the last.
    if (leaderboardListener_) leaderboardListener_->onConnectionStatusChanged(kConnected);
  });
}

void DesktopGameServices::signOut() {
  signedIn_ = false;
  answers_.later([this] {
    if (leaderboardListener_) leaderboardListener_->onConnectionStatusChanged(kDisconnected);
  });
}

std::string DesktopGameServices::getPlayerAccountField(const std::string& field) {
  // Signed out and an unknown field look the same to the caller: both give an empty string.
  if (!signedIn_) return "";
  if (field == "id") return kPlayerId;
  if (field == "name") return kPlayerName;
  return "";
}

void DesktopGameServices::submitScore(const std::string& name, int64_t score) {
  // The score is stored and ranked now and only the answer waits. If 500 ranks first and 600 is
  // submitted a second later, the answer for 500 still says rank 1.
  const int rank = LocalLeaderboard::submit(name, score);
  answers_.later(
      [this, name, score, rank] {
        if (leaderboardListener_) {
          // The two span flags are fixed at true; only the last argument depends on the score, and
          // it is true for rank 1 alone.
          leaderboardListener_->onScoreSubmitted(name, score, kBestOfEverySpan, kBestOfEverySpan, rank == 1);
        }
        // This stands outside the listener check, so the rank reaches the game even when no
        // leaderboard listener is registered.
        CommonFunction::getInstance()->notifyCommon(kRankEvent, std::to_string(rank));
      },
      kScoreAnswerSeconds);
}

void DesktopGameServices::showLeaderboard(const std::string& name) {
  engine::log("game services: leaderboard \"%s\" shown", name.c_str());
  if (overlay_) overlay_->showPhoneCard("the online leaderboard \"" + name + "\" opens");
}

void DesktopGameServices::retrieveMyScore(const std::string& name, int timeSpan, int collection) {
  const std::vector<int64_t> held = LocalLeaderboard::scores(name);
  // With no score held there is no answer at all, unlike retrievePlayerCenteredScores, which
  // answers with an empty list. A caller must not wait for one.
  if (held.empty()) return;
  answers_.later([this, name, timeSpan, collection, best = held.front()] {
    if (leaderboardListener_) leaderboardListener_->onMyScoreRetrieved(name, timeSpan, collection, best);
  });
}

void DesktopGameServices::showAchievements() { engine::log("game services: achievements shown"); }

void DesktopGameServices::unlockAchievement(const std::string& name) {
  answers_.later([this, name] {
    // Each unlock is reported as done; nothing is stored, so asking twice gives two answers.
    if (leaderboardListener_) leaderboardListener_->onAchievementUnlocked(name, true);
  });
}

void DesktopGameServices::incrementAchievement(const std::string& name, double steps) {
  answers_.later([this, name, steps] {
    if (leaderboardListener_) leaderboardListener_->onIncrementalAchievementStepped(name, steps);
  });
}

void DesktopGameServices::retrievePlayerCenteredScores(const std::string& name, int timeSpan, int collection, int) {
  const std::vector<int64_t> held = LocalLeaderboard::scores(name);
  // The player's own entry is its best score, so the first of those held; no score, no entry.
  std::string json = "[]";
  // A best of 1200 gives [{"rank":1,"score":1200}]. The time span and collection do not narrow the
  // scores; they are only handed back to the listener, and the count is ignored.
  if (!held.empty()) json = "[{\"rank\":1,\"score\":" + std::to_string(held.front()) + "}]";
  answers_.later([this, name, timeSpan, collection, json] {
    if (leaderboardListener_) leaderboardListener_->onPlayerCenteredScores(name, timeSpan, collection, json);
  });
}
