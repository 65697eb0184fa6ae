#pragma once

#include <string>
#include <vector>

#include "ads/AdsVideoListener.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"
#include "frame/GameCenterListener.h"

namespace engine {
class Button;
class Label;
class Menu;
class Node;
class Scene;
class Sprite;
}  // namespace engine
class FoodCard;
class Player;

// The record screen: on a sheet of paper one of three tabs, the book of runs, the food collection (with its
// food card) and the personal bests with the online ranking; while the collection shows, a rewarded video
// worth 20 taru power that comes back half an hour after each watch. While on screen it hears the
// leaderboard and rewarded-video events.
class RecordScene : public engine::Layer, public GameCenterListener, public AdsVideoListener {
 public:
  static constexpr int kVideoReward = 20;
  static constexpr float kVideoCheckSeconds = 60.0f;
  static constexpr float kTimerCheckSeconds = 30.0f;
  static constexpr int kBestRunCount = 5;
  static constexpr float kRunRowHeight = 100.0f;
  static constexpr int kGridColumns = 5;
  static constexpr float kGridCellSize = 100.0f;

  static engine::RefPtr<engine::Scene> scene();
  static engine::RefPtr<RecordScene> create();

  ~RecordScene() override;
  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void update(float dt) override;
  // The back key: the open dialog or food card closes as its cancel or back button would; else home.
  void onKeyReleased(engine::KeyCode key) override;

  void recordBtnCallback();
  void deathBtnCallback();
  void rankingBtnCallback();
  void homeBtnCallback();
  void soundBtnCallback();
  void allRankingBtnCallback();
  void movieBtnCallback();
  void watchBtnCallback();
  void watchCancelBtnCallback();
  void rewardOkBtnCallback();
  void nullBtnCallback() {}

  void checkAdsVideo(float);
  void checkAdsTimer(float);
  void scrollViewCallback(engine::ScrollView* view, engine::ScrollView::EventType type);

  // The collection tab.
  void foodBtnCallback(engine::Button* button, int categoryIndex, int foodIndex);
  void foodCloseBtnCallback();
  // Writes the taru power count into the header and both switch dialogs.
  void loadFoodCount();

  void onAdsVideoReady() override;
  void onAdsVideoStarted() override;
  void onAdsVideoReward() override;
  void onAdsVideoClosed() override;

  void onGameCenterConnectionStatusChanged(int status) override;
  void onGameCenterScoreRetrieved(const std::string& name, int timeSpan, int collection, int64_t score) override;
  void onGameCenterRankRetrieved(const std::string& key, int rank) override;
  void onGameCenterIncrementalAchievementUnlocked(const std::string& name) override;
  void onGameCenterAchievementUnlocked(const std::string& name, bool newly) override;

  bool isCollectionTabShown() const { return collectionTabShown; }
  bool isFoodCardOpen() const { return foodCardOpen; }
  bool isVideoButtonShown() const { return videoButtonShown; }

 private:
  void createFrame();
  void createRecordTab(engine::Sprite* paper);
  void createDeathTab(engine::Sprite* paper);
  void createRankingTab(engine::Sprite* paper);
  void createGrid(engine::Node& layer, float height);
  void createVideoButtonLayer();
  void createVideoDialog();
  void createRewardDialog();
  void showTab(engine::Button* current);
  void hideCollection();
  void showSoundButton(bool soundOn);
  // The timer writes of one watch, stored together.
  void storeMovieTimer();

  struct LinkedMark {
    int categoryIndex;
    int foodIndex;
    engine::Node* mark;
  };

  Player* player = nullptr;
  bool collectionTabShown = false;
  bool foodCardOpen = false;
  bool videoReady = false;
  bool videoButtonShown = false;

  engine::Sprite* paper_ = nullptr;
  engine::Button* soundButton_ = nullptr;
  engine::Button* recordTabButton_ = nullptr;
  engine::Button* collectionTabButton_ = nullptr;
  engine::Button* rankingTabButton_ = nullptr;
  engine::Node* recordLayer_ = nullptr;
  engine::Node* collectionLayer_ = nullptr;
  engine::Node* rankingLayer_ = nullptr;
  engine::Node* taruPowerHeader_ = nullptr;
  engine::Label* headerCount_ = nullptr;
  FoodCard* foodCard_ = nullptr;
  engine::Node* videoButtonLayer_ = nullptr;
  engine::Node* videoDialog_ = nullptr;
  engine::Menu* videoDialogMenu_ = nullptr;
  engine::Node* rewardDialog_ = nullptr;
  engine::Menu* rewardDialogMenu_ = nullptr;
  std::vector<LinkedMark> noEatMarks_;
};
