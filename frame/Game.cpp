/*
 * Builds the one context of the running game, hands stored progress to the rules objects and
 * passes traffic both ways between the screens and the device. getInstance() constructs the
 * context and then initialises it; from then on screens reach the rules objects through its
 * getters and send their requests through it to the game services, the ads and the stored data.
 * Answers come back through the listener overrides or onCommonCallback() and go to whichever
 * screen has registered. An answer nobody has registered for is dropped. The counters loaded at
 * start-up are written back under the same keys by the save methods.
 */
#include "frame/Game.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "ads/AdNetworks.h"
#include "ads/AdsManager.h"
#include "bridge/CommonFunction.h"
#include "bridge/GameServices.h"
#include "bridge/PlayerCenteredRank.h"
#include "bridge/TruncatedInt.h"
#include "engine/base/ClearThenDelete.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "frame/CommonListener.h"
#include "frame/GameCenterListener.h"
#include "frame/SocialMediaPromotion.h"
#include "frame/SocialShareListener.h"
#include "frame/StoreReviewListener.h"
#include "rules/CollectionManager.h"
#include "rules/DataRes.h"
#include "rules/FoodManager.h"
#include "rules/Player.h"
#include "rules/RecordManager.h"
#include "services/AssetFiles.h"
#include "services/AudioManager.h"
#include "services/DataManager.h"
#include "services/DeviceLanguage.h"
#include "services/GroupedDigits.h"
#include "services/LocaleManager.h"
#include "services/LocalizedName.h"
#include "services/RIZOD.h"
#include "services/ScreenMetrics.h"
#include "services/Settings.h"

// References rather than copies, so that what is measured when the context is made shows through
// them; copies would keep the values from static initialisation.
const engine::Size& Game::SCREEN_BASE_SIZE = screenMetrics().baseSize;
const engine::Vec2& Game::SCREEN_CENTER = screenMetrics().center;
const engine::Size& Game::SCREEN_SIZE = screenMetrics().size;
const engine::Size& Game::SCREEN_GL_SIZE = screenMetrics().glSize;

namespace {
// Lives to the end of the process unless destroyInstance() ends it: a context destroyed at exit would tear down
// after the bridge it calls.
Game* instance = nullptr;

// What provideFoodData() left for the next start-up, and the file it was read from.
struct ProvidedFoodData {
  // Compared with the path the game's own file name resolves to, so a catalogue read from another
  // file is not used.
  std::string fullPath;
  std::unique_ptr<FoodManager> foods;
};
// A function-local static is built on first use, so a platform can leave a catalogue here at any
// point before the context exists.
ProvidedFoodData& providedFoodData() {
  static ProvidedFoodData provided;
  return provided;
}

// The catalogue provideFoodData() left, if it came from the file the game reads now; else the file's own.
std::unique_ptr<FoodManager> readFoodData(DataRes& loader, const std::string& file) {
  // The slot is emptied before the paths are compared, so a catalogue that does not match is
  // dropped as well and cannot turn up in a later start-up. The explicit reset is there because a
  // moved-from string has no specified value.
  ProvidedFoodData provided = std::move(providedFoodData());
  providedFoodData() = {};
  if (provided.foods && provided.fullPath == engine::FileUtils::getInstance()->fullPathForFilename(file)) {
    // The member needs an explicit move, as a unique_ptr cannot be copied. The loader is not
    // initialised on this path.
    return std::move(provided.foods);
  }
  loader.init(file);
  return loader.takeFoodManager();
}

// Shared by the loads and saves here, so that each key is read back the way it was written.
constexpr bool kEncrypt = true;
constexpr char kDieCountKey[] = "KEY_DIE_COUNT";
constexpr char kAnotherFoodKey[] = "ANOTHER_FOOD_LEFT";
// Used when nothing is stored yet: a new player starts with 20.
constexpr int kAnotherFoodDefault = 20;
constexpr char kMovieTimerKey[] = "MOVIE_TIMER_KEY";
constexpr char kMovieTimerDayKey[] = "MOVIE_TIMER_DAY_KEY";

constexpr char kShareTitle[] = "Title";
constexpr char kShareDescription[] = "Desc";

constexpr char kCrossPromotionPath[] = "/ad/top/banner.php";
// Ends in an open "l=" because createCrossPromotionAd() appends the language code; that parameter
// has to stay last.
constexpr char kCrossPromotionQuery[] = "os=android&pn=com.lorvane.mirelo4&cat=99&l=";

constexpr char kRankKeyPrefix[] = "GameCenter_Rank_";
// The player-centred query of getLeaderboardRanking: all time, public, the player's own entry.
constexpr int kRankTimeSpan = 2;
constexpr int kRankCollection = 2;
constexpr int kRankEntries = 1;

std::string setting(const char* key) { return Settings::getInstance()->getString(key); }

// A whole decimal integer, or nothing: "12a", "" and numbers beyond int are not ranks.
std::optional<int> parseRank(const std::string& text) {
  // from_chars accepts a leading minus but no plus sign or blank. For "12a" it reads 12 and stops
  // at the "a", so stop differs from end and the text is refused.
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}
}  // namespace

// The pointer is set before init() runs, so start-up code that asks for the context gets this one,
// still partly built, instead of constructing another.
Game* Game::getInstance() {
  if (!instance) {
    instance = new Game();
    instance->init();
  }
  return instance;
}

bool Game::hasInstance() { return instance != nullptr; }

// A second call before the start-up replaces the catalogue left by the first.
void Game::provideFoodData(const std::string& fullPath, std::unique_ptr<FoodManager> foods) {
  providedFoodData() = {fullPath, std::move(foods)};
}

void Game::destroyInstance() { engine::clearThenDelete(instance); }

Game::Game() {
  measureScreen();

  // Seeds the drand48 family of generators from the clock, so that runs draw differently.
  srand48(static_cast<long>(engine::Clock::now()));
  CommonFunction::getInstance()->setCommonCallback({});
}

// The reverse of init; the stored-settings facade and the texts go last, as the others use them to the end.
Game::~Game() {
  // The callback goes first, so that a device event cannot reach objects already taken apart.
  CommonFunction::getInstance()->setCommonCallback({});
  collectionManager_.reset();
  recordManager_.reset();
  player_.reset();
  foodManager_.reset();
  dataRes_.reset();
  AdsManager::destroyInstance();
  RIZOD::destroyInstance();
  gameServices_.reset();
  AudioManager::destroyInstance();
  DataManager::destroyInstance();
  LocaleManager::destroyInstance();
}

void Game::init() {
  for (const char* track : kPreloadedMusic) AudioManager::getInstance()->preloadBgm(track);

  gameServices_ = GameServices::create();
  // The context registers itself for the login, review and leaderboard answers, which arrive at
  // the overrides further down.
  gameServices_->initSocialLogin(this);
  gameServices_->initReview(this);
  gameServices_->initLeaderboard(this);

  CommonFunction* device = CommonFunction::getInstance();
  device->initGameShare();
  device->setGameShareInfo(kShareTitle, kShareDescription, setting("share_link_url"), kSharePicture);

  // Set before logIn(), so that dialog ads reported in the course of the login find their handler.
  RIZOD::getInstance()->setDialogAdsHandler([] { AdsManager::getInstance()->setHasDialogAds(true); });
  RIZOD::getInstance()->logIn();

  startAdNetworks();

  device->setCommonCallback([](const std::string& key, const std::string& value) {
    // An event arriving after destroyInstance() must not start a new context, which getInstance()
    // alone would do.
    if (hasInstance()) getInstance()->onCommonCallback(key, value);
  });

  dieCount_ = DataManager::getInstance()->loadData(kDieCountKey, 0, kEncrypt);

  dataRes_ = std::make_unique<DataRes>();
  foodManager_ = readFoodData(*dataRes_, foodDataFile());
  // A catalogue that could not be read becomes an empty one, because the collection below calls
  // getAllFoods() on it without a null check.
  if (!foodManager_) foodManager_ = std::make_unique<FoodManager>();

  DataManager* data = DataManager::getInstance();
  const int anotherFood = data->loadData(kAnotherFoodKey, kAnotherFoodDefault, kEncrypt);
  const int movieTimer = data->loadData(kMovieTimerKey, 0, kEncrypt);
  const int movieTimerDay = data->loadData(kMovieTimerDayKey, 0, kEncrypt);
  player_ = std::make_unique<Player>(anotherFood, movieTimer, movieTimerDay);

  recordManager_ = std::make_unique<RecordManager>(kRecordCapacity);
  // Built from the catalogue's foods, so it has to follow foodManager_. The catalogue then
  // receives a plain pointer back, while ownership stays with the context.
  collectionManager_ = std::make_unique<CollectionManager>(foodManager_->getAllFoods());
  // The draw skips the foods the player switched off in the collection.
  foodManager_->setCollectionManager(collectionManager_.get());

  showSocialMediaPromotion();
}

void Game::setDieCount(int count) {
  dieCount_ = count;
  DataManager::getInstance()->saveData(kDieCountKey, count, kEncrypt);
}

void Game::saveAnotherFoodCount(int count) { DataManager::getInstance()->saveData(kAnotherFoodKey, count, kEncrypt); }

// The minute and the day belong together: the next start hands both to Player.
void Game::saveMovieTimer(int minute, int day) {
  DataManager* data = DataManager::getInstance();
  data->saveData(kMovieTimerKey, minute, kEncrypt);
  data->saveData(kMovieTimerDayKey, day, kEncrypt);
}

void Game::setMode(GameMode mode) {
  mode_ = mode;
  engine::logDebug("mode:%s", gameModeName(static_cast<int>(mode)));
}

std::string Game::getLanguage() { return deviceLanguageCode(); }

// The localised name is only a candidate. If the assets lack that file, the base catalogue is
// used, so a missing translation does not leave the game without foods.
std::string Game::foodDataFile() {
  const std::string file = localizedName(kFoodDataFile);
  return engine::FileUtils::getInstance()->isFileExist(file) ? file : kFoodDataFile;
}

// A visible area of 720 by 1280 gives 1.7777778 and counts as tall; 640 by 1136 gives 1.775 and
// does not.
bool Game::isTallScreenSize() { return SCREEN_SIZE.height / SCREEN_SIZE.width >= kTallScreenRatio; }

std::string Game::getDecimalString(int64_t value) { return groupedDigits(value, ","); }

void Game::showInterstitial() {
  // The first call makes the counter 1 and returns; the second makes it 2, resets it to 0 and
  // shows the ad. The counter is not stored, so a new context starts again at the first call.
  ++interstitialCounter_;
  if (interstitialCounter_ % 2 != 0) return;
  interstitialCounter_ = 0;
  AdsManager::getInstance()->showInterstitial(true, false);
}

void Game::showResumeInterstitial() { AdsManager::getInstance()->showResumeInterstitial(true, false); }

void Game::createCrossPromotionAd() {
  AdsManager::getInstance()->createCrossPromotionAd(setting("promotion_server_url") + kCrossPromotionPath + "?" +
                                                    kCrossPromotionQuery + getLanguage());
}

void Game::logInFacebook() { gameServices_->logInSocial(); }
void Game::logOutFacebook() { gameServices_->logOutSocial(); }
bool Game::isLoggedInFacebook() { return gameServices_->isLoggedInSocial(); }
void Game::showReview(bool force) { gameServices_->showReview(force); }
void Game::showSignificantEventReview(bool force) { gameServices_->countSignificantEvent(force); }
void Game::signInGameCenter() { gameServices_->signIn(); }
void Game::signOutGameCenter() { gameServices_->signOut(); }
bool Game::isSignedInGameCenter() { return gameServices_->isSignedIn(); }
std::string Game::getGameCenterAccountId() { return gameServices_->getPlayerId(); }
std::string Game::getGameCenterAccountInfo(const std::string& field) {
  return gameServices_->getPlayerAccountField(field);
}
void Game::submitScore(const std::string& name, int64_t score) { gameServices_->submitScore(name, score); }

// A signed-out call only starts the sign-in and forgets the request; the leaderboard opens on a
// later call. An empty name stands for all leaderboards.
void Game::showLeaderboard(const std::string& name, bool all) {
  if (!gameServices_->isSignedIn()) {
    gameServices_->signIn();
    return;
  }
  gameServices_->showLeaderboard(all ? "" : name);
}

// Follows the same rule as showLeaderboard(): when signed out, the call is spent on signing in and
// no score is requested.
void Game::retrieveScore(const std::string& name, int timeSpan, int collection) {
  if (gameServices_->isSignedIn()) {
    gameServices_->retrieveMyScore(name, timeSpan, collection);
  } else {
    gameServices_->signIn();
  }
}

void Game::showAchievements() {
  if (gameServices_->isSignedIn()) {
    gameServices_->showAchievements();
  } else {
    gameServices_->signIn();
  }
}

void Game::unlockAchievement(const std::string& name) { gameServices_->unlockAchievement(name); }

void Game::incrementAchievement(const std::string& name, int steps) {
  gameServices_->incrementAchievement(name, static_cast<double>(steps));
}

// Only sends the query. The answer comes to onPlayerCenteredScores(), which takes the rank out of
// the JSON and reports it under the prefixed key, for example "GameCenter_Rank_score_ranking".
void Game::getLeaderboardRanking(const std::string& name) {
  gameServices_->retrievePlayerCenteredScores(name, kRankTimeSpan, kRankCollection, kRankEntries);
}

void Game::review() {
  // The listener hears of it before the store page opens, while the game is still in front.
  if (storeReviewListener_) storeReviewListener_->onStoreReviewRequested();
  engine::Application::openURL(setting("store_review_page") + setting("store_id"));
}

// Keys are matched by containing the event name, not by equality, so they may carry more text; the
// rank listener receives the full key.
void Game::onCommonCallback(const std::string& key, const std::string& value) {
  // A share result taken by a share listener ends here and does not reach the common listener.
  // With no share listener registered, it falls through to the checks below. Any value other than
  // kShareSucceeded counts as a failure.
  if (socialShareListener_ && key.find(GameServices::kShareEvent) != std::string::npos) {
    if (value == GameServices::kShareSucceeded) {
      socialShareListener_->onSocialShareSuccess();
    } else {
      socialShareListener_->onSocialShareFailed();
    }
    return;
  }
  // Unlike a share result, a rank event goes on to the common listener too, even when its value is
  // not a number.
  if (gameCenterListener_ && key.find(GameServices::kRankEvent) != std::string::npos) {
    if (std::optional<int> rank = parseRank(value)) {
      gameCenterListener_->onGameCenterRankRetrieved(key, *rank);
    } else {
      engine::log("rank:not a number");
    }
  }
  if (commonListener_) commonListener_->onCommonEvent(key, value);
}

void Game::showSocialMediaPromotion() { showSocialMediaPromotionWhenDue(); }

// No login state is kept here; isLoggedInFacebook() asks the game services each time.
void Game::onSocialLoginChanged(bool, const std::string&) {}

// Tells the same listener as review() does, but opens no page.
void Game::onReviewRated() {
  if (storeReviewListener_) storeReviewListener_->onStoreReviewRequested();
}

void Game::onReviewDeclined() {}

void Game::onConnectionStatusChanged(int status) {
  if (gameCenterListener_) gameCenterListener_->onGameCenterConnectionStatusChanged(status);
}

void Game::onScoreSubmitted(const std::string& name, int64_t score, bool today, bool week, bool allTime) {
  if (gameCenterListener_) gameCenterListener_->onGameCenterScoreSubmitted(name, score, today, week, allTime);
}

void Game::onMyScoreRetrieved(const std::string& name, int timeSpan, int collection, int64_t score) {
  if (gameCenterListener_) gameCenterListener_->onGameCenterScoreRetrieved(name, timeSpan, collection, score);
}

void Game::onIncrementalAchievementUnlocked(const std::string& name) {
  if (gameCenterListener_) gameCenterListener_->onGameCenterIncrementalAchievementUnlocked(name);
}

// The services count steps as double, while the screens take int.
void Game::onIncrementalAchievementStepped(const std::string& name, double steps) {
  // A step count that is no int tells the screen nothing.
  const std::optional<int> count = truncatedInt(steps);
  if (gameCenterListener_ && count) gameCenterListener_->onGameCenterIncrementalAchievementStepped(name, *count);
}

void Game::onAchievementUnlocked(const std::string& name, bool newly) {
  if (gameCenterListener_) gameCenterListener_->onGameCenterAchievementUnlocked(name, newly);
}

// Without a listener the JSON is not parsed. An answer that yields no rank is dropped silently, so
// a screen must not wait for one.
void Game::onPlayerCenteredScores(const std::string& name, int, int, const std::string& json) {
  if (!gameCenterListener_) return;
  if (std::optional<int> rank = playerCenteredRank(json)) {
    gameCenterListener_->onGameCenterRankRetrieved(kRankKeyPrefix + name, *rank);
  }
}
