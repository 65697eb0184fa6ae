#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bridge/LeaderboardServiceListener.h"
#include "bridge/ReviewServiceListener.h"
#include "bridge/SocialLoginListener.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "frame/GameMode.h"

class CollectionManager;
class CommonListener;
class DataRes;
class FoodManager;
class GameCenterListener;
class GameServices;
class Player;
class RecordManager;
class SocialShareListener;
class StoreReviewListener;

// The context of the running game, one per process. Creating it (getInstance) runs the start-up once: the
// music, the game services, the device's share information, the check-in, the ad networks for the device
// language, the device callback, then the rules objects from stored progress (the catalogue, the player,
// the book of runs, the collection) and the social-media promotion. It owns what it starts and
// destroyInstance() tears it down in the reverse order. Screens reach the rules objects through it and
// register here for the leaderboard and share events they want.
class Game final : public SocialLoginListener, public LeaderboardServiceListener, public ReviewServiceListener {
 public:
  // The screen metrics (services/ScreenMetrics.h), measured when the context is made: the design size, the
  // centre and the far corner of the visible area, and the GL view's frame size in pixels.
  static const engine::Size& SCREEN_BASE_SIZE;
  static const engine::Vec2& SCREEN_CENTER;
  static const engine::Size& SCREEN_SIZE;
  static const engine::Size& SCREEN_GL_SIZE;

  static constexpr const char* kLeaderboardName = "score_ranking";
  static constexpr const char* kFoodDataFile = "data/sample.xml";
  // The catalogue in the game's language: its English twin "data/sample_en.xml" in English when the assets
  // hold it, else kFoodDataFile (the same foods in the same order, so the collection and records match).
  static std::string foodDataFile();
  static constexpr int kRecordCapacity = 16;
  // Height over width from which a screen counts as tall (16:9).
  static constexpr float kTallScreenRatio = 1.7777778f;

  // The catalogue a platform has read from foodDataFile() at `fullPath` already (the desktop checks it before
  // the game starts): the next start-up takes it instead of reading the file again, if it would read the same
  // file. Taken once.
  static void provideFoodData(const std::string& fullPath, std::unique_ptr<FoodManager> foods);

  static Game* getInstance();
  // Tears the context down in the reverse order of its start-up; the next getInstance() starts afresh.
  static void destroyInstance();
  // Whether a context exists, without making one.
  static bool hasInstance();

  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void setMode(GameMode mode);
  GameMode getMode() const { return mode_; }
  bool isDebugMode() const { return mode_ == GameMode::Debug || mode_ == GameMode::DebugAndCheat; }
  bool isCheatMode() const { return mode_ == GameMode::Cheat || mode_ == GameMode::DebugAndCheat; }
  bool isHintMode() const { return mode_ == GameMode::Hint; }

  DataRes* getDataRes() const { return dataRes_.get(); }
  FoodManager* getFoodManager() const { return foodManager_.get(); }
  Player* getPlayer() const { return player_.get(); }
  RecordManager* getRecordManager() const { return recordManager_.get(); }
  CollectionManager* getCollectionManager() const { return collectionManager_.get(); }
  // The deaths since the last review request, stored as it is set.
  int getDieCount() const { return dieCount_; }
  void setDieCount(int count);
  // The player's taru power and video timer as the screens store them, inside their own store transactions;
  // the next start reads them back into the player.
  static void saveAnotherFoodCount(int count);
  static void saveMovieTimer(int minute, int day);

  // Not owned; null clears. A screen registers when it has entered and clears when it starts leaving.
  void setCommonListener(CommonListener* listener) { commonListener_ = listener; }
  void setGameCenterListener(GameCenterListener* listener) { gameCenterListener_ = listener; }
  void setSocialShareListener(SocialShareListener* listener) { socialShareListener_ = listener; }
  void setStoreReviewListener(StoreReviewListener* listener) { storeReviewListener_ = listener; }

  // "ja" on a Japanese device, "en" on any other.
  static std::string getLanguage();
  // SCREEN_SIZE is at least 16:9 upright.
  static bool isTallScreenSize();
  // The decimal digits with "," between groups of three: 1234567 gives "1,234,567".
  static std::string getDecimalString(int64_t value);

  // After a death: every second call in a process shows an interstitial.
  void showInterstitial();
  void showResumeInterstitial();
  // Asks the maker's promotion server for the cross-promotion pop-up, in the device's language.
  void createCrossPromotionAd();

  // The game services, for the screens.
  void logInFacebook();
  void logOutFacebook();
  bool isLoggedInFacebook();
  void showReview(bool force);
  void showSignificantEventReview(bool force);
  void signInGameCenter();
  void signOutGameCenter();
  bool isSignedInGameCenter();
  std::string getGameCenterAccountId();
  std::string getGameCenterAccountInfo(const std::string& field);
  void submitScore(const std::string& name, int64_t score);
  void postLeaderboardScore(const std::string& name, int64_t score) { submitScore(name, score); }
  // Signs in first when signed out; all: every leaderboard, else the named one.
  void showLeaderboard(const std::string& name, bool all);
  void retrieveScore(const std::string& name, int timeSpan, int collection);
  void showAchievements();
  void unlockAchievement(const std::string& name);
  void incrementAchievement(const std::string& name, int steps);
  // The player's all-time public rank; it arrives as onGameCenterRankRetrieved("GameCenter_Rank_<name>").
  void getLeaderboardRanking(const std::string& name);
  // Sends the player to the store's review page.
  void review();

  // The device's Java-side events: share results to the share listener, "GameCenter_Rank" values to the
  // game center listener, then everything to the common listener.
  void onCommonCallback(const std::string& key, const std::string& value);

  // The social-media promotion when it is due (frame/SocialMediaPromotion.h).
  void showSocialMediaPromotion();

  void onSocialLoginChanged(bool loggedIn, const std::string& message) override;
  void onReviewRated() override;
  void onReviewDeclined() override;
  void onConnectionStatusChanged(int status) override;
  void onScoreSubmitted(const std::string& name, int64_t score, bool today, bool week, bool allTime) override;
  void onMyScoreRetrieved(const std::string& name, int timeSpan, int collection, int64_t score) override;
  void onIncrementalAchievementUnlocked(const std::string& name) override;
  void onIncrementalAchievementStepped(const std::string& name, double steps) override;
  void onAchievementUnlocked(const std::string& name, bool newly) override;
  void onPlayerCenteredScores(const std::string& name, int timeSpan, int collection, const std::string& json) override;

 private:
  Game();
  void init();

  int interstitialCounter_ = 0;
  int dieCount_ = 0;
  std::unique_ptr<DataRes> dataRes_;
  std::unique_ptr<FoodManager> foodManager_;
  std::unique_ptr<Player> player_;
  std::unique_ptr<RecordManager> recordManager_;
  std::unique_ptr<CollectionManager> collectionManager_;
  GameMode mode_ = GameMode::Unknown;
  CommonListener* commonListener_ = nullptr;
  GameCenterListener* gameCenterListener_ = nullptr;
  SocialShareListener* socialShareListener_ = nullptr;
  StoreReviewListener* storeReviewListener_ = nullptr;
  std::unique_ptr<GameServices> gameServices_;
};
