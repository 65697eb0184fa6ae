#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "frame/DumpSource.h"
#include "rules/SurvivalRun.h"
#include "scenes/game/DeathLayer.h"
#include "scenes/game/GameSceneLayout.h"

namespace engine {
class Label;
class Menu;
class MenuItemImage;
class Node;
class Scene;
class Sprite;
}  // namespace engine
class FoodInfo;
class FoodManager;
class Player;
class TuruPowerLayer;

// The game screen: one run from day 1 to death. Each day it draws a food and two alternatives, takes the
// player's choice (eat, don't eat, or taru power) and plays the result; a death turns the day into the death
// look and hands over to the death screen (DeathLayer), which stores the death and offers a retry, the record
// screen, a share and sometimes a rewarded video. The rules of a day are SurvivalRun's; this class adds the
// screen and the timed sequences. A new one is made for every run.
//
// Per day: transition (busy, 2.5 s) -> choosing -> result (busy, 1.5 s) -> next day; a nothing-found day goes
// from the transition straight to its result; a death leads to the death screen (busy 2 s), left only by
// retry, record or home.
class GameScene : public engine::Layer, public DumpSource {
 public:
  static constexpr int kCheatThreshold = 40000;
  static constexpr int kCheatBonus = 80000;
  static constexpr float kVideoCheckSeconds = 60.0f;

  static engine::RefPtr<engine::Scene> scene();
  static engine::RefPtr<GameScene> create();
  // Public for engine::createNode; screens are made through create() or scene().
  GameScene();

  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void update(float dt) override;
  // The back key: an open dialog closes as its cancel would; on the death screen, home; mid-day nothing, so a
  // slip of the thumb does not end the run.
  void onKeyReleased(engine::KeyCode key) override;

  // Buttons.
  void eatBtnCallback();
  void notEatBtnCallback();
  void nextDayBtnCallback();
  void turuPowerBtnCallback();
  void homeBtnCallback();
  void mySoundBtnCallback();
  // The death screen's buttons.
  void retryBtnCallback() { deathLayer->retryBtnCallback(); }
  void recordBtnCallback() { deathLayer->recordBtnCallback(); }
  void twitterBtnCallback() { deathLayer->twitterBtnCallback(); }
  void movieBtnCallback() { deathLayer->movieBtnCallback(); }
  void watchBtnCallback() { deathLayer->watchBtnCallback(); }
  void watchCancelBtnCallback() { deathLayer->watchCancelBtnCallback(); }
  void rewardOkBtnCallback() { deathLayer->rewardOkBtnCallback(); }
  void reviewDialogReviewBtnCallback() { deathLayer->reviewDialogReviewBtnCallback(); }
  void reviewDialogCancelBtnCallback() { deathLayer->reviewDialogCancelBtnCallback(); }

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
  // The death look of the day, then the death screen.
  void playEatDieAnimation();
  void showDaysAnimationEnd();
  void eatSuccessAnimationEnd();
  void eatFailAnimationEnd();

  void dumpDay(rapidjson::Value& game, rapidjson::Document::AllocatorType& allocator) const override;

  // Read-backs of the run.
  const SurvivalRun& getRun() const { return run; }
  bool getIsBusy() const { return isBusy; }
  TuruPowerLayer* getTuruPowerLayer() const { return turuPowerLayer.get(); }
  DeathLayer* getDeathLayer() const { return deathLayer.get(); }
  const GameSceneLayout& getLayout() const { return layout; }

  ~GameScene() override;

 private:
  void buildScreen();
  void buildLabels();
  void buildButtons();
  // The day's food is shown and its day plays: the nothing-found sequence or the day transition.
  void startDay();
  // Inside the store transaction of the action that killed: the death's sounds and interstitial, then its
  // sequence.
  void die();
  void setTaruPowerButtonAvailable(bool available);
  void storeTaruPowerCount();
  // The food-name label used for the day's food: the large one unless the name is too wide for it.
  engine::Label* chosenNameLabel() const;
  void setNameLabelsOpacity(int chosen);
  void showDeathLook();
  static void playSound(const char* sound);

  SurvivalRun run;
  Player* player = nullptr;
  FoodManager* foodManager = nullptr;
  GameSceneLayout layout;

  bool isBusy = false;
  std::unique_ptr<TuruPowerLayer> turuPowerLayer;
  std::unique_ptr<DeathLayer> deathLayer;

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
  engine::Label* warning = nullptr;
  engine::Label* dayLine = nullptr;
  engine::Label* deathHeadline = nullptr;
};
