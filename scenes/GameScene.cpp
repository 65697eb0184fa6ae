/*
 * Drives one run on screen: button callbacks pass the player's choice to the SurvivalRun, then
 * refresh the labels and start the matching animation, whose end handler turns the next buttons
 * on. The player object is shared with the rest of the game, so taru power changed here outlives
 * the scene once it is stored. Hiding the content disables the menus, and isBusy also stops the
 * eat and leave buttons while a sequence plays. After a death, the share and video rewards come
 * back through listener calls, each guarded by flags so that it pays once.
 */
#include "scenes/GameScene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ads/AdIds.h"
#include "ads/AdsManager.h"
#include "bridge/CommonFunction.h"
#include "engine/base/Clock.h"
#include "engine/director/ScreenCapture.h"
#include "engine/platform/StoreTransaction.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "frame/Game.h"
#include "rules/FoodInfo.h"
#include "rules/Player.h"
#include "rules/RecordManager.h"
#include "scenes/BlockLayer.h"
#include "scenes/GameSceneParts.h"
#include "scenes/HomeScene.h"
#include "scenes/RecordScene.h"
#include "scenes/TuruPowerLayer.h"
#include "services/AssetFiles.h"
#include "services/AudioManager.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"
#include "services/TemplateText.h"

namespace {
// The same key as VideoOffer::kCountKey, so both read and write one stored count; a change to the
// key or to the count's meaning has to be made in both.
constexpr const char* kMovieCountKey = "MOVIE_COUNT_KEY";
constexpr const char* kVideoReadinessKey = "videoReadiness";
constexpr const char* kShareScreenshot = "screenshot.png";
constexpr const char* kVideoRewardText = "タルパワーを1.5倍入手！";
constexpr const char* kShareRewardText = "タルパワーが10増加！";
// The video offer at death: never on the first kVideoOfferWait deaths after the last offer, then on the
// 4th or 5th with a chance of one in three each, and always on the 6th when a video is ready.
constexpr int kVideoOfferWait = 1;
constexpr int kVideoOfferFirst = 3;
constexpr int kVideoOfferSpread = 3;
constexpr int kVideoOfferLast = 5;
constexpr int kVideoNotReadyCount = 2;

DataManager& data() { return *DataManager::getInstance(); }
}  // namespace

// The run takes references to the game's managers and player, so Game must have created them
// before a scene is constructed.
GameScene::GameScene()
    : run(*Game::getInstance()->getFoodManager(), *Game::getInstance()->getPlayer(),
          *Game::getInstance()->getCollectionManager()) {}

GameScene::~GameScene() = default;

engine::RefPtr<engine::Scene> GameScene::scene() {
  auto scene = engine::Scene::create();
  scene->addChild(create());
  return scene;
}

engine::RefPtr<GameScene> GameScene::create() { return engine::createNode<GameScene>(); }

// The order matters: the run must have drawn day 1 before the labels are filled, and the screen
// must be built before anything is hidden, labelled or played.
bool GameScene::init() {
  if (!Layer::init()) return false;
  Game* game = Game::getInstance();
  player = game->getPlayer();
  foodManager = game->getFoodManager();
  recordManager = game->getRecordManager();
  layout = GameSceneLayout::forScreen(Game::isTallScreenSize(), CommonFunction::getInstance()->isTablet());

  run.start();
  isBusy = false;
  rank = 0;
  creditedTaruPower = 0;
  isVideoReady = AdsManager::getInstance()->isVideoReady();
  // Tops up only a count below the threshold: 39999 becomes 119999, while 40000 stays as it is, so
  // repeated runs don't pile up the bonus.
  if (game->isCheatMode() && player->anotherFoodCount < kCheatThreshold) player->anotherFoodCount += kCheatBonus;

  buildScreen();
  hideAllContent();
  updateFoodLabel();
  startDay();

  scheduleUpdate();
  // Readiness is polled as well as reported by the listener, because decideVideoOffer reads the
  // stored flag and doesn't ask the ad manager at the moment of death.
  schedule([this](float) { isVideoReady = AdsManager::getInstance()->isVideoReady(); }, kVideoCheckSeconds,
           kVideoReadinessKey);
  return true;
}

void GameScene::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  AudioManager* audio = AudioManager::getInstance();
  if (audio->getAudio()) audio->playBgm(kGameMusic);
  AdsManager* ads = AdsManager::getInstance();
  ads->showBanner(kBanner);
  ads->showWebViewAds(this, kTopWebViewAd);
  if (!CommonFunction::getInstance()->isTablet()) ads->showWebViewAds(this, kMiddleWebViewAd);
  ads->showWebViewAds(this, kCornerWebViewAd);
  Game* game = Game::getInstance();
  game->setGameCenterListener(this);
  game->setSocialShareListener(this);
  ads->setAdsVideoListener(this);
}

// Undoes onEnterTransitionDidFinish. The listeners are registered as plain pointers to this scene,
// so they must be cleared before it goes away; anything added there needs its counterpart here.
void GameScene::onExitTransitionDidStart() {
  Layer::onExitTransitionDidStart();
  AudioManager::getInstance()->stopAll();
  AdsManager* ads = AdsManager::getInstance();
  ads->hideBanner(kBanner);
  for (int id : {kTopWebViewAd, kMiddleWebViewAd, kCornerWebViewAd}) ads->hideWebViewAds(id);
  reviewDialog = nullptr;
  Game* game = Game::getInstance();
  game->setGameCenterListener(nullptr);
  game->setSocialShareListener(nullptr);
  ads->setAdsVideoListener(nullptr);
}

// The ad manager gets its frame time from this scene, which is why init calls scheduleUpdate.
void GameScene::update(float dt) { AdsManager::getInstance()->update(dt, this); }

void GameScene::playSound(const char* sound) { AudioManager::getInstance()->playSfx(sound); }

void GameScene::storeTaruPowerCount() { Game::saveAnotherFoodCount(player->getAnotherFoodCount()); }

void GameScene::startDay() {
  if (run.isNothingFoundDay()) {
    // A nothing-found day can starve the player: its death is stored as one.
    engine::StoreTransaction transaction;
    playNoFoodTransitionAnimation();
    return;
  }
  updateFoodCountLabel();
  playTransitionAnimation();
}

// The sound comes before the busy test, so a tap during a sequence is heard but changes nothing.
// The transaction stays open until the callback returns and so covers both the outcome and what
// die() stores.
void GameScene::eatBtnCallback() {
  playSound(kEatSound);
  if (isBusy) return;
  hideAllContent();
  engine::StoreTransaction transaction;
  if (run.eat()) {
    playSound(kSurvivedEatingSound);
    playEatResultAnimation(true);
  } else {
    die();
  }
}

void GameScene::notEatBtnCallback() {
  playSound(kCancelSound);
  if (isBusy) return;
  hideAllContent();
  engine::StoreTransaction transaction;
  if (run.leave()) {
    playSound(kSurvivedHungrySound);
    playEatResultAnimation(false);
  } else {
    die();
  }
}

// Has no busy test of its own: it relies on hideAllContent disabling the menu until
// eatSuccessAnimationEnd enables it again. The run advances first, since the labels and startDay
// read the new day's state.
void GameScene::nextDayBtnCallback() {
  playSound(kButtonSound);
  hideAllContent();
  run.nextDay();
  updateFoodLabel();
  startDay();
}

void GameScene::showDaysAnimationEnd() {
  isBusy = false;
  eatMenu->setEnabled(true);
  setTaruPowerButtonAvailable(player->getAnotherFoodCount() >= Player::kTaruPowerCost);
}

void GameScene::eatSuccessAnimationEnd() {
  isBusy = false;
  nextDayMenu->setEnabled(true);
}

void GameScene::eatFailAnimationEnd() {
  isBusy = false;
  retryMenu->setEnabled(true);
  shareMenu->setEnabled(true);
  deathButtonsEnabled = true;
}

void GameScene::setTaruPowerButtonAvailable(bool available) {
  showMenu(turuPowerMenu, available);
  turuPowerNone->setVisible(!available);
}

// The run has already applied the outcome by now, so refreshing the labels here shows the player's
// state at death before the animation starts.
void GameScene::die() {
  AudioManager::getInstance()->stopAll();
  playSound(kDeathSound);
  Game::getInstance()->showInterstitial();
  updateFoodLabel();
  playEatDieAnimation();
}

bool GameScene::storeDeath() {
  std::tm now = engine::Clock::localNow();
  char date[48];
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
  std::snprintf(date, sizeof date, "%i/%i/%i  %02i:%02i", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour,
                now.tm_min);
  recordManager->addRecord(run.deathReason, run.deathDescription, date, run.day, run.deathPicture);

  Game* game = Game::getInstance();
  // Counts deaths in a cycle of kReviewEvery: a stored 4 becomes 5, 5 % 5 is 0, so the review is
  // due and 0 is stored. The count restarts even when there is no dialog to add. A dialog that
  // already has a parent is not added twice.
  int dieCount = game->getDieCount() + 1;
  bool reviewDue = dieCount % kReviewEvery == 0;
  if (reviewDue) dieCount = 0;
  game->setDieCount(dieCount);
  if (reviewDue && reviewDialog && !reviewDialog->getParent()) addChild(reviewDialog, kReviewDialogZ);

  bool offer = decideVideoOffer();
  game->submitScore(Game::kLeaderboardName, run.day);
  return offer;
}

bool GameScene::decideVideoOffer() {
  int count = data().loadData(kMovieCountKey, 0, true);
  if (count <= kVideoOfferWait) {
    data().saveData(kMovieCountKey, count + 1, true);
    return false;
  }
  // Drawn before the readiness test, so the shared generator advances by the same amount whether
  // or not a video is ready.
  long draw = lrand48();
  if (!isVideoReady) {
    // Restarting at 2 rules out an offer at the next death, because the earliest matching count is
    // 3.
    data().saveData(kMovieCountKey, kVideoNotReadyCount, true);
    return false;
  }
  // Remainders 0, 1 and 2 match counts 3, 4 and 5. A draw of 10 leaves 1, so it makes the offer at
  // count 4 but not at 3; at 5 the second test makes it whatever was drawn.
  if (count == kVideoOfferFirst + draw % kVideoOfferSpread || count == kVideoOfferLast) {
    data().saveData(kMovieCountKey, 0, true);
    return true;
  }
  data().saveData(kMovieCountKey, count + 1, true);
  return false;
}

void GameScene::turuPowerBtnCallback() {
  playSound(kTaruPowerSound);
  storeTaruPowerCount();
  turuPowerCount->setString(std::to_string(player->getAnotherFoodCount()));
  turuPowerLayer->show();
  setTaruPowerButtonAvailable(player->getAnotherFoodCount() >= Player::kTaruPowerCost);
}

void GameScene::turuSameFoodBtnCallback(int reduction) {
  playSound(kTaruPowerSound);
  FoodInfo* food = run.currentFood;
  // Changes the food object itself, not a copy, so whoever holds this food sees the lower risk. A
  // risk of 20 lowered by 30 would be -10 and is held at 0.
  food->currentRisk = std::max(food->currentRisk - reduction, 0);
  updateFoodLabel();
  playTransitionAnimation();
}

void GameScene::turuLeftFoodBtnCallback() {
  playSound(kTaruPowerSound);
  storeTaruPowerCount();
  // Only the pointer is copied: the day's food and the left alternative are the same object until
  // the alternatives are drawn again.
  run.currentFood = run.leftFood;
  turuPowerCount->setString(std::to_string(player->getAnotherFoodCount()));
  updateFoodLabel();
  playTransitionAnimation();
}

void GameScene::turuRightFoodBtnCallback() {
  playSound(kTaruPowerSound);
  storeTaruPowerCount();
  run.currentFood = run.rightFood;
  turuPowerCount->setString(std::to_string(player->getAnotherFoodCount()));
  updateFoodLabel();
  playTransitionAnimation();
}

void GameScene::turuAnotherFoodBtnCallback() { playSound(kTaruPowerSound); }

void GameScene::turuCancelBtnCallback() {
  playSound(kCancelSound);
  turuPowerCount->setString(std::to_string(player->getAnotherFoodCount()));
  storeTaruPowerCount();
  setTaruPowerButtonAvailable(true);
}

void GameScene::randomFood() { run.drawAlternatives(); }

FoodInfo* GameScene::getFood(int which) const { return which == 1 ? run.leftFood : run.rightFood; }

void GameScene::updateFoodCountLabel() {
  storeTaruPowerCount();
  const std::string count = std::to_string(player->getAnotherFoodCount());
  turuPowerCount->setString(count);
  remainingCount->setString(count);
  earnedAmount->setString(std::to_string(creditedTaruPower));
}

// The new scene is built before the fade begins, so its init has already started a new run on the
// shared player while this screen still exists. Nothing of the old run may be written to the
// player after this call.
void GameScene::retryBtnCallback() {
  playSound(kButtonSound);
  fadeToScene(GameScene::scene());
}

void GameScene::recordBtnCallback() {
  playSound(kButtonSound);
  fadeToScene(RecordScene::scene());
}

void GameScene::homeBtnCallback() {
  playSound(kButtonSound);
  fadeToScene(HomeScene::scene());
}

void GameScene::mySoundBtnCallback() {
  const char* picture = soundSwitchPicture(switchSound(kGameMusic));
  soundItem->setNormalPicture(picture, engine::TextureKind::SpriteFrame);
  // The pressed picture changes too, or the button would show the old state while held down.
  soundItem->setSelectedPicture(picture, engine::TextureKind::SpriteFrame);
}

void GameScene::twitterBtnCallback() {
  playSound(kButtonSound);
  rewardLine->setString(kShareRewardText);
  // The capture answers when the frame ends; the screen is kept until then.
  engine::RefPtr<GameScene> self(this);
  engine::captureScreen(
      [self](bool succeeded, const std::string& path) {
        if (succeeded) self->startShare(path);
      },
      kShareScreenshot);
}

// Without a food for the day, the name goes into the template as empty text. The template's
// arguments are the day and then the food name, so every translation must fit that order and those
// types.
void GameScene::startShare(const std::string& imagePath) {
  const FoodInfo* food = run.currentFood;
  std::string text = fillTemplate(LocalizedString("SHARE_RESULT", ""),
                                  {static_cast<long long>(run.day), food ? food->name : std::string()});
  CommonFunction* device = CommonFunction::getInstance();
  device->setGameShareInfo(LocalizedString("TEXT_APP_NAME", ""), text, LocalizedString("URL_SHARE_ANDROID", ""),
                           imagePath);
  // Set before the share opens, so a success reported during the call is still accepted.
  shareStarted = true;
  device->showGameShare();
}

// The player's total and the credited amount rise together: the first is what can be spent, the
// second what the death screen shows as gained. Both must change before the labels are refreshed,
// which also stores the total.
void GameScene::onSocialShareSuccess() {
  if (!shareStarted || shareRewarded) return;
  shareRewarded = true;
  showRewardDialog();
  showMenu(shareMenu, false);
  player->anotherFoodCount += kShareReward;
  creditedTaruPower += kShareReward;
  updateFoodCountLabel();
}

void GameScene::movieBtnCallback() {
  playSound(kButtonSound);
  // Share and video use the same reward line, so each sets its own text before its reward can
  // arrive.
  rewardLine->setString(kVideoRewardText);
  watchDialog->setVisible(true);
  showMenu(watchMenu, true);
}

void GameScene::watchBtnCallback() {
  playSound(kButtonSound);
  AudioManager::getInstance()->stopBgm();
  watchDialog->setVisible(false);
  watchMenu->setEnabled(false);
  // onAdsVideoReward ignores a reward unless this is set, so it has to come before the video
  // starts.
  videoWatched = true;
  AdsManager::getInstance()->showVideo();
}

void GameScene::watchCancelBtnCallback() {
  playSound(kCancelSound);
  watchDialog->setVisible(false);
  watchMenu->setEnabled(false);
}

void GameScene::onAdsVideoReady() { isVideoReady = true; }

// The run's own power was credited at death, so only the difference is added here. With 7 earned,
// 7 * 1.5 = 10.5 is cut to 10 and the gain is 3.
void GameScene::onAdsVideoReward() {
  if (!videoWatched || videoRewarded) return;
  videoRewarded = true;
  videoBonus = static_cast<int>(run.earnedTaruPower * kVideoMultiplier);
  const int gain = videoBonus - run.earnedTaruPower;
  player->anotherFoodCount += gain;
  creditedTaruPower += gain;
  videoSign->setVisible(false);
  showMenu(videoMenu, false);
  showRewardDialog();
  updateFoodCountLabel();
}

void GameScene::onAdsVideoClosed() {
  isVideoReady = false;
  isVideoReady = AdsManager::getInstance()->isVideoReady();
}

void GameScene::showRewardDialog() {
  rewardDialog->setVisible(true);
  showMenu(rewardMenu, true);
}

void GameScene::rewardOkBtnCallback() {
  playSound(kButtonSound);
  rewardDialog->setVisible(false);
  showMenu(rewardMenu, false);
}

void GameScene::reviewDialogReviewBtnCallback() {
  playSound(kButtonSound);
  Game::getInstance()->review();
  // The member holds its own reference, so the dialog stays alive when it leaves the tree, even if
  // the call came from one of its buttons. The null test covers a scene that has begun to exit and
  // let the dialog go.
  if (reviewDialog) reviewDialog->removeFromParent(false);
}

void GameScene::reviewDialogCancelBtnCallback() {
  playSound(kButtonSound);
  if (reviewDialog) reviewDialog->removeFromParent(false);
}

// The rank is kept whenever it arrives, but the label is filled here only after
// eatFailAnimationEnd has turned the death buttons on.
void GameScene::onGameCenterRankRetrieved(const std::string&, int newRank) {
  rank = newRank;
  if (!deathButtonsEnabled) return;
  ranking->setString("全国ランキング：" + Game::getDecimalString(rank) + "位");
  ranking->setVisible(true);
}

// Name and risk are written only when the day has a food, so a reader must accept their absence.
// The allocator makes rapidjson copy the name, and the dump doesn't depend on the food object
// afterwards.
void GameScene::dumpDay(rapidjson::Value& game, rapidjson::Document::AllocatorType& allocator) const {
  game.AddMember("day", run.day, allocator);
  if (const FoodInfo* food = run.currentFood) {
    game.AddMember("name", rapidjson::Value(food->name.c_str(), allocator), allocator);
    game.AddMember("currentRisk", food->currentRisk, allocator);
  }
}
