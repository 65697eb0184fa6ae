/*
 * Drives a run day by day: startDay() chooses the transition or the nothing-found sequence, a
 * button passes the player's choice to run, and its answer leads to the result animation or to
 * die(). The AnimationEnd methods clear isBusy and open the menu for the next step. Choices that
 * can kill are worked out while a StoreTransaction is open, so a death is stored together with the
 * action that caused it. Changes to the taru power count are saved through storeTaruPowerCount().
 */
#include "scenes/game/GameScene.h"

#include "ads/AdIds.h"
#include "ads/AdsManager.h"
#include "bridge/CommonFunction.h"
#include "engine/director/Director.h"
#include "engine/platform/StoreTransaction.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NamedTap.h"
#include "frame/Game.h"
#include "rules/FoodInfo.h"
#include "rules/Player.h"
#include "scenes/common/Buttons.h"
#include "scenes/common/SceneChange.h"
#include "scenes/common/SoundSwitch.h"
#include "scenes/game/TuruPowerLayer.h"
#include "scenes/home/HomeScene.h"
#include "services/AssetFiles.h"
#include "services/AudioManager.h"
#include "services/LocaleManager.h"

namespace {
constexpr const char* kVideoReadinessKey = "videoReadiness";
}  // namespace

GameScene::GameScene()
    : run(*Game::getInstance()->getFoodManager(), *Game::getInstance()->getPlayer(),
          *Game::getInstance()->getCollectionManager()) {
  run.starvedReason = LocalizedString("TEXT_STARVED", SurvivalRun::kStarvedReason);
}

GameScene::~GameScene() = default;

engine::RefPtr<engine::Scene> GameScene::scene() {
  auto scene = engine::Scene::create();
  scene->addChild(create());
  return scene;
}

engine::RefPtr<GameScene> GameScene::create() { return engine::createNode<GameScene>(); }

bool GameScene::init() {
  if (!Layer::init()) return false;
  setKeyboardEnabled(true);
  Game* game = Game::getInstance();
  player = game->getPlayer();
  foodManager = game->getFoodManager();
  layout = GameSceneLayout::forScreen(Game::isTallScreenSize(), CommonFunction::getInstance()->isTablet());

  run.start();
  isBusy = false;
  // In cheat mode 39999 becomes 119999, while 40000 is left alone. It comes before startDay() so
  // that the first count shown already includes it.
  if (game->isCheatMode() && player->anotherFoodCount < kCheatThreshold) player->addAnotherFoodCount(kCheatBonus);

  // The screen comes first: the calls below work on its nodes and on deathLayer, and the timer
  // reads deathLayer too. startDay() comes last because it needs the day's labels filled and
  // everything hidden.
  buildScreen();
  hideAllContent();
  updateFoodLabel();
  startDay();

  scheduleUpdate();
  schedule([this](float) { deathLayer->checkVideoReadiness(); }, kVideoCheckSeconds, kVideoReadinessKey);
  return true;
}

void GameScene::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  AudioManager* audio = AudioManager::getInstance();
  if (audio->getAudio()) audio->playBgm(kGameMusic);
  AdsManager* ads = AdsManager::getInstance();
  ads->showBanner(kBanner);
  ads->showWebViewAds(this, kTopWebViewAd);
  // Web-view ad 1 lies where a short screen (below 16:9) puts the taru power button, the share button and
  // the counts: there it stays hidden, so they can be tapped and read.
  if (!CommonFunction::getInstance()->isTablet() && Game::isTallScreenSize())
    ads->showWebViewAds(this, kMiddleWebViewAd);
  ads->showWebViewAds(this, kCornerWebViewAd);
  // DeathLayer is not a node, so the engine does not tell it about transitions; it hears of them
  // only through this call and its counterpart on leaving.
  deathLayer->onEnterTransitionDidFinish();
}

void GameScene::onExitTransitionDidStart() {
  Layer::onExitTransitionDidStart();
  AudioManager::getInstance()->stopAll();
  AdsManager* ads = AdsManager::getInstance();
  ads->hideBanner(kBanner);
  for (int id : {kTopWebViewAd, kMiddleWebViewAd, kCornerWebViewAd}) ads->hideWebViewAds(id);
  deathLayer->onExitTransitionDidStart();
}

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

void GameScene::eatBtnCallback() {
  playSound(kEatSound);
  // A tap during an animation gets its sound but must not play the same day a second time.
  if (isBusy) return;
  hideAllContent();
  // Opened before the choice is worked out and closed when the method returns, so it spans both
  // the changes made by run.eat() and the death that die() leads to.
  engine::StoreTransaction transaction;
  // True means the player survived the meal; false means this action killed.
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

void GameScene::nextDayBtnCallback() {
  playSound(kButtonSound);
  hideAllContent();
  // The run moves on before the labels are filled and the day starts, since both read the new
  // day's state.
  run.nextDay();
  updateFoodLabel();
  startDay();
}

void GameScene::showDaysAnimationEnd() {
  isBusy = false;
  eatMenu->setEnabled(true);
  // A count exactly equal to the cost is enough. The button and the picture in its place are
  // opposites, so one of the two is shown.
  setTaruPowerButtonAvailable(player->getAnotherFoodCount() >= Player::kTaruPowerCost);
}

void GameScene::eatSuccessAnimationEnd() {
  isBusy = false;
  nextDayMenu->setEnabled(true);
}

// Reached from the end of the retry menu's fade in DeathLayer::show().
void GameScene::eatFailAnimationEnd() {
  isBusy = false;
  deathLayer->enableButtons();
}

void GameScene::setTaruPowerButtonAvailable(bool available) {
  showMenu(turuPowerMenu, available);
  turuPowerNone->setVisible(!available);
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
  run.applyRiskReduction(reduction);
  updateFoodLabel();
  // The transition is played directly, not through startDay(): the day has not changed, only its
  // food's risk, so the nothing-found test must not run again. Taking an alternative food below
  // works the same way.
  playTransitionAnimation();
}

void GameScene::turuLeftFoodBtnCallback() {
  playSound(kTaruPowerSound);
  storeTaruPowerCount();
  run.takeAlternative(SurvivalRun::Side::kLeft);
  turuPowerCount->setString(std::to_string(player->getAnotherFoodCount()));
  updateFoodLabel();
  playTransitionAnimation();
}

void GameScene::turuRightFoodBtnCallback() {
  playSound(kTaruPowerSound);
  storeTaruPowerCount();
  run.takeAlternative(SurvivalRun::Side::kRight);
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

// A change to the player's count has to be made before this call, because the same value is saved
// and then drawn in the header and on the death screen.
void GameScene::updateFoodCountLabel() {
  storeTaruPowerCount();
  turuPowerCount->setString(std::to_string(player->getAnotherFoodCount()));
  deathLayer->showCounts(player->getAnotherFoodCount());
}

void GameScene::homeBtnCallback() {
  playSound(kButtonSound);
  fadeToScene(HomeScene::scene());
}

void GameScene::mySoundBtnCallback() {
  // The picture follows the state switchSound() returns. Both pictures of the button are replaced,
  // or a pressed button would show the old state.
  const char* picture = soundSwitchPicture(switchSound(kGameMusic));
  soundItem->setNormalPicture(picture, engine::TextureKind::SpriteFrame);
  soundItem->setSelectedPicture(picture, engine::TextureKind::SpriteFrame);
}

void GameScene::dumpDay(rapidjson::Value& game, rapidjson::Document::AllocatorType& allocator) const {
  game.AddMember("day", run.day, allocator);
  if (const FoodInfo* food = run.currentFood) {
    // The allocator makes rapidjson copy the name, so the document does not depend on the food
    // staying alive. Without a current food only the day is written.
    game.AddMember("name", rapidjson::Value(food->name.c_str(), allocator), allocator);
    game.AddMember("currentRisk", food->currentRisk, allocator);
  }
}

void GameScene::onKeyReleased(engine::KeyCode key) {
  if (key != engine::KeyCode::Back) return;
  engine::Node& screen = *engine::Director::getInstance()->getRunningScene();
  // These are the node names given where the buttons are built, such as rewardOk and watchStop in
  // DeathLayer::buildDialogs(). Renaming one there without changing it here would make the back
  // key miss that dialog, with no compile error. A tap on one of them ends the handling, so one
  // press does not also go home.
  if (engine::tapShownNamed(screen, {"rewardOk", "watchStop", "reviewNo", "taruCancel"})) return;
  if (player->isDead) engine::tapShownNamed(screen, {"home"});
}
