#pragma once

#include <memory>
#include <string>

#include "ads/AdsVideoListener.h"
#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "frame/DumpSource.h"
#include "frame/GameCenterListener.h"
#include "frame/SocialShareListener.h"
#include "rules/SurvivalRun.h"
#include "scenes/GameSceneLayout.h"

namespace engine {
class Label;
class Menu;
class MenuItemImage;
class Node;
class Scene;
class Sprite;
}  // namespace engine
class BlockLayer;
class FoodInfo;
class FoodManager;
class Player;
class RecordManager;
class TuruPowerLayer;

// The game screen: one run from day 1 to death. Each day it draws a food and two alternatives, takes the
// player's choice (eat, don't eat, or taru power), plays the result and at death writes the run to the book,
// stores the counters, submits the score and offers a retry, the record screen, a share and sometimes a
// rewarded video. The rules of a day are SurvivalRun's; this class adds the screen, the timed sequences and
// what a death stores. A new one is made for every run.
//
// Per day: transition (busy, 2.5 s) -> choosing -> result (busy, 1.5 s) -> next day; a nothing-found day goes
// from the transition straight to its result; a death leads to the death screen (busy 2 s), left only by
// retry, record or home.
class GameScene : public engine::Layer,
                  public AdsVideoListener,
                  public GameCenterListener,
                  public SocialShareListener,
                  public DumpSource {
 public:
  static constexpr int kCheatThreshold = 40000;
  static constexpr int kCheatBonus = 80000;
  static constexpr int kReviewEvery = 5;
  static constexpr double kVideoMultiplier = 1.5;
  static constexpr int kShareReward = 10;
  static constexpr float kVideoCheckSeconds = 60.0f;
  static constexpr int kReviewDialogZ = 10000;

  static engine::RefPtr<engine::Scene> scene();
  static engine::RefPtr<GameScene> create();
  // Public for engine::createNode; screens are made through create() or scene().
  GameScene();

  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void update(float dt) override;

  // Buttons.
  void eatBtnCallback();
  void notEatBtnCallback();
  void nextDayBtnCallback();
  void turuPowerBtnCallback();
  void retryBtnCallback();
  void recordBtnCallback();
  void homeBtnCallback();
  void mySoundBtnCallback();
  void twitterBtnCallback();
  void movieBtnCallback();
  void watchBtnCallback();
  void watchCancelBtnCallback();
  void rewardOkBtnCallback();
  void reviewDialogReviewBtnCallback();
  void reviewDialogCancelBtnCallback();

  // Hooks of the taru power dialog.
  void turuSameFoodBtnCallback(int reduction);
  void turuLeftFoodBtnCallback();
  void turuRightFoodBtnCallback();
  void turuAnotherFoodBtnCallback();
  void turuCancelBtnCallback();
  // Draws the two alternatives anew for the current day.
  void randomFood();
  // 1 gives the left alternative, any other value the right one.
  FoodInfo* getFood(int which) const;
  // Stores the taru power count and shows it in the header and on the death screen, with the credited amount.
  void updateFoodCountLabel();

  // Presentation.
  // Puts the day's state into the labels and pictures; changes no visibility.
  void updateFoodLabel();
  // Makes every day element transparent and every button menu transparent and disabled.
  void hideAllContent();
  // 50 or less red, 51 to 100 black, above 100 green.
  static engine::Color3B getStringColor(int value);
  void playTransitionAnimation();
  void playEatResultAnimation(bool eaten);
  void playNoFoodTransitionAnimation();
  void playEatDieAnimation();
  void showDaysAnimationEnd();
  void eatSuccessAnimationEnd();
  void eatFailAnimationEnd();

  // Listener roles, while the screen is on.
  void onAdsVideoReady() override;
  void onAdsVideoStarted() override {}
  void onAdsVideoReward() override;
  void onAdsVideoClosed() override;
  void onSocialShareSuccess() override;
  void onGameCenterConnectionStatusChanged(int) override {}
  void onGameCenterRankRetrieved(const std::string& leaderboard, int rank) override;

  void dumpDay(rapidjson::Value& game, rapidjson::Document::AllocatorType& allocator) const override;

  // Read-backs of the run.
  const SurvivalRun& getRun() const { return run; }
  bool getIsBusy() const { return isBusy; }
  int getCreditedTaruPower() const { return creditedTaruPower; }
  int getVideoBonus() const { return videoBonus; }
  int getRank() const { return rank; }
  bool getIsVideoReady() const { return isVideoReady; }
  TuruPowerLayer* getTuruPowerLayer() const { return turuPowerLayer.get(); }
  const GameSceneLayout& getLayout() const { return layout; }

  ~GameScene() override;

 private:
  void buildScreen();
  void buildLabels();
  void buildButtons();
  void buildDialogs();
  void buildReviewDialog();
  // The day's food is shown and its day plays: the nothing-found sequence or the day transition.
  void startDay();
  void die();
  // The death's book entry, counters and score; true when the video offer is made. Runs inside the store
  // transaction of the action that killed.
  bool storeDeath();
  void showVideoOffer();
  void showRewardDialog();
  void setTaruPowerButtonAvailable(bool available);
  void storeTaruPowerCount();
  // The food-name label used for the day's food: the large one unless the name is too wide for it.
  engine::Label* chosenNameLabel() const;
  void setNameLabelsOpacity(int chosen);
  void showDeathLook();
  void startShare(const std::string& imagePath);
  static void playSound(const char* sound);

  SurvivalRun run;
  Player* player = nullptr;
  FoodManager* foodManager = nullptr;
  RecordManager* recordManager = nullptr;
  GameSceneLayout layout;

  bool isBusy = false;
  int videoBonus = 0;
  int creditedTaruPower = 0;
  int rank = 0;
  bool isVideoReady = false;
  // The death screen's buttons are on: a rank arriving now is shown.
  bool deathButtonsEnabled = false;
  // Rewards are paid once per death screen, and only for what the player started there.
  bool videoWatched = false;
  bool videoRewarded = false;
  bool shareStarted = false;
  bool shareRewarded = false;
  engine::RefPtr<BlockLayer> reviewDialog;
  std::unique_ptr<TuruPowerLayer> turuPowerLayer;

  engine::Sprite* background = nullptr;
  engine::Sprite* paper = nullptr;
  engine::Sprite* character = nullptr;
  engine::Sprite* foodPicture = nullptr;
  engine::MenuItemImage* soundItem = nullptr;
  engine::Menu* eatMenu = nullptr;
  engine::Menu* turuPowerMenu = nullptr;
  engine::Sprite* turuPowerNone = nullptr;
  engine::Label* turuPowerCount = nullptr;
  engine::Menu* nextDayMenu = nullptr;
  engine::Menu* shareMenu = nullptr;
  engine::Menu* retryMenu = nullptr;
  engine::Menu* videoMenu = nullptr;
  engine::Sprite* videoSign = nullptr;
  engine::Label* remainingCount = nullptr;
  engine::Label* earnedAmount = nullptr;
  engine::Label* dayNumber = nullptr;
  engine::Label* daySuffix = nullptr;
  engine::Label* foodNameLarge = nullptr;
  engine::Label* foodNameSmall = nullptr;
  engine::Label* riskCaption = nullptr;
  engine::Label* riskValue = nullptr;
  engine::Label* stomachCaption = nullptr;
  engine::Label* stomachValue = nullptr;
  engine::Label* staminaCaption = nullptr;
  engine::Label* staminaValue = nullptr;
  engine::Label* stomachChange = nullptr;
  engine::Label* staminaChange = nullptr;
  engine::Label* headline = nullptr;
  engine::Label* resultText = nullptr;
  engine::Label* comment = nullptr;
  engine::Label* ranking = nullptr;
  engine::Label* warning = nullptr;
  engine::Label* dayLine = nullptr;
  engine::Label* deathHeadline = nullptr;
  engine::Node* watchDialog = nullptr;
  engine::Menu* watchMenu = nullptr;
  engine::Node* rewardDialog = nullptr;
  engine::Label* rewardLine = nullptr;
  engine::Menu* rewardMenu = nullptr;
};
