#pragma once

#include <string>

#include "ads/AdsVideoListener.h"
#include "engine/base/RefPtr.h"
#include "frame/GameCenterListener.h"
#include "frame/SocialShareListener.h"

namespace engine {
class Label;
class Menu;
class Node;
class Sprite;
}  // namespace engine
class BlockLayer;
class GameScene;
struct GameSceneLayout;
class Player;
class SurvivalRun;

// The game screen's death screen: the retry, record, share and video buttons with the taru power the run
// earned, the watch and reward dialogs of the rewarded video, the review request and the ranking line. It
// builds its nodes on the game screen, hidden, and at a death stores it (the book of runs, the die count,
// the video offer, the score) and brings its buttons in. While the screen is on it is the listener of the
// rewarded video, of shares and of the leaderboard rank. Rewards are paid once per death screen, and only
// for what the player started there.
//
// A death: show() -> buttons in (busy 2 s, then the game screen's eatFailAnimationEnd) -> retry, record, home;
// share -> reward dialog; video -> watch dialog -> video -> reward dialog.
class DeathLayer : public AdsVideoListener, public GameCenterListener, public SocialShareListener {
 public:
  static constexpr int kReviewEvery = 5;
  static constexpr int kShareReward = 10;
  static constexpr int kReviewDialogZ = 10000;

  // Builds the nodes on `gameLayer`, the buttons transparent and disabled, the dialogs hidden. Links, not
  // owned: the game screen owns this layer and the run.
  DeathLayer(GameScene* gameLayer, const SurvivalRun& run, const GameSceneLayout& layout);
  ~DeathLayer();
  DeathLayer(const DeathLayer&) = delete;
  DeathLayer& operator=(const DeathLayer&) = delete;

  // Part of the game screen's entering and leaving: the listener roles, and the review dialog, which is kept
  // until the screen starts leaving.
  void onEnterTransitionDidFinish();
  void onExitTransitionDidStart();

  // The death, after the run has ended: credits what it earned, stores it inside the store transaction of
  // the action that killed, offers the video and brings the buttons in.
  void show();
  // Moves the cause of death up, if need be, so that all its lines stand above the ranking line.
  void keepAboveRanking(engine::Label& cause) const;
  // Makes the buttons transparent and disabled, as the game screen hides its day.
  void hide();
  // The buttons are in: they take taps, and a rank arriving now is shown.
  void enableButtons();
  // Shows the taru power count left and the amount credited this death.
  void showCounts(int count);
  // Reads the video's readiness from the ads manager again.
  void checkVideoReadiness();

  void retryBtnCallback();
  void recordBtnCallback();
  void twitterBtnCallback();
  void movieBtnCallback();
  void watchBtnCallback();
  void watchCancelBtnCallback();
  void rewardOkBtnCallback();
  void reviewDialogReviewBtnCallback();
  void reviewDialogCancelBtnCallback();

  void onAdsVideoReady() override;
  void onAdsVideoStarted() override {}
  void onAdsVideoReward() override;
  void onAdsVideoClosed() override;
  void onSocialShareSuccess() override;
  void onGameCenterConnectionStatusChanged(int) override {}
  void onGameCenterRankRetrieved(const std::string& leaderboard, int rank) override;

  int getCreditedTaruPower() const { return creditedTaruPower; }
  int getVideoBonus() const { return videoBonus; }
  int getRank() const { return rank; }
  bool getIsVideoReady() const { return isVideoReady; }

 private:
  void buildButtons(const GameSceneLayout& layout);
  void buildDialogs();
  void buildReviewDialog();
  // The run's book entry, the die count (with the review request when due), the video offer and the score;
  // true when the offer is made.
  bool storeDeath();
  void showVideoOffer();
  void showRewardDialog();
  void startShare(const std::string& imagePath);

  GameScene* gameLayer;
  const SurvivalRun& run;
  Player* player;

  int videoBonus = 0;
  int creditedTaruPower = 0;
  int rank = 0;
  bool isVideoReady = false;
  bool buttonsEnabled = false;
  bool videoWatched = false;
  bool videoRewarded = false;
  bool shareStarted = false;
  bool shareRewarded = false;
  engine::RefPtr<BlockLayer> reviewDialog;

  engine::Menu* shareMenu = nullptr;
  engine::Menu* retryMenu = nullptr;
  engine::Menu* videoMenu = nullptr;
  engine::Sprite* videoSign = nullptr;
  engine::Label* remainingCount = nullptr;
  engine::Label* earnedAmount = nullptr;
  engine::Label* ranking = nullptr;
  engine::Node* watchDialog = nullptr;
  engine::Menu* watchMenu = nullptr;
  engine::Node* rewardDialog = nullptr;
  engine::Label* rewardLine = nullptr;
  engine::Menu* rewardMenu = nullptr;
};
