/*
 * Polls for a ready video and combines the answer with the stored timer to decide whether the
 * button shows. A tap opens the offer; accepting it stores a new timer, hides the button and
 * starts the video, and the ad callbacks then pay the reward and open the reward dialog. The timer
 * lives in the player's movieTimer and movieTimerDay and is saved with each change. The offer
 * dialog is built on demand, but the reward dialog must exist before a reward can arrive.
 */
#include <ctime>

#include "ads/AdsManager.h"
#include "engine/base/Clock.h"
#include "engine/platform/StoreTransaction.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "frame/Game.h"
#include "rules/Player.h"
#include "scenes/GameLabel.h"
#include "scenes/GameSceneParts.h"
#include "scenes/MovieTimer.h"
#include "scenes/PlacedNodes.h"
#include "scenes/RecordScene.h"
#include "scenes/RecordSceneParts.h"
#include "scenes/RecordSounds.h"
#include "services/AudioManager.h"
#include "services/DataManager.h"

// The record screen's rewarded video: the button on the collection tab while the 30-minute timer allows,
// the offer and reward dialogs, and the taru power the video pays.

namespace {

constexpr float kDialogFontSize = 28.0f;
constexpr float kRewardFontSize = 40.0f;
constexpr int kShadeOpacity = 200;

const engine::Color3B kBlack = engine::Color3B::BLACK;

}  // namespace

// Placed from the ranking tab button, which must already stand in its final place. With that
// button at (500, 900), the sign's top edge lies at y 850 and the video button's at 795, both
// centred on x 540.
void RecordScene::createVideoButtonLayer() {
  auto* sign = videoButtonLayer_->addChild(
      makePicture("turupwr_sign_clct.png", rankingTabButton_->getPosition() + engine::Vec2(40, -50), {0.5f, 1.0f}));
  videoButtonLayer_->addChild(makeRecordButton("record.video", "btn_video_ad_record.png", "btn_video_ad_record.png", "",
                                               {0.5f, 1.0f}, sign->getPosition() - engine::Vec2(0, 55),
                                               [this] { movieBtnCallback(); }));
}

void RecordScene::createVideoDialog() {
  engine::Vec2 c = Game::SCREEN_CENTER;
  auto dialog = makeContainer();
  dialog->setName("record.videoDialog");
  auto blocker =
      makeRecordButton("record.videoDialog.blocker", "none.png", "", "", {0, 0}, {0, 0}, [this] { nullBtnCallback(); });
  // The scale is the screen size itself, so a picture one unit wide and high covers the screen
  // exactly, growing from the bottom-left corner.
  blocker->setScale(Game::SCREEN_SIZE.width, Game::SCREEN_SIZE.height);
  dialog->addChild(blocker, 0);
  dialog->addChild(makePicture("turupwr_bg.png", c), 1);
  dialog->addChild(makeBackdrop(kShadeOpacity), 0);
  dialog->addChild(
      makeGameLabel("           「動画を見ると、\nウチを呼び出す『タルパワー』\n   ってのが増えるらしいよ。」",
                    kDialogFontSize, kBlack, {0.5f, 0.5f}, {c.x, c.y + 30}),
      20);
  auto menu =
      makeGameMenu({makeGameButton("record.videoDialog.cancel", "btn_yame_off.png", "btn_yame_on.png", {c.x, c.y - 180},
                                   [this] { watchCancelBtnCallback(); }),
                    makeGameButton("record.videoDialog.watch", "turupower/btn_watch_off.png",
                                   "turupower/btn_watch_on.png", {c.x, c.y - 80}, [this] { watchBtnCallback(); })});
  videoDialogMenu_ = dialog->addChild(menu, 1);
  videoDialog_ = addChild(dialog, kOverScreenZ);
}

// Built hidden and ahead of time, because onAdsVideoReward uses the dialog and its menu without
// checking for null.
void RecordScene::createRewardDialog() {
  engine::Vec2 c = Game::SCREEN_CENTER;
  auto dialog = makeContainer();
  dialog->setName("record.rewardDialog");
  auto menu = makeGameMenu({makeGameButton("record.rewardDialog.ok", "btn_ok_off_record.png", "btn_ok_on_record.png",
                                           {c.x, c.y - 170}, [this] { rewardOkBtnCallback(); })});
  rewardDialogMenu_ = dialog->addChild(menu, 50);
  dialog->addChild(makeTapSwallower(), 0);
  dialog->addChild(makePicture("turupower/turupwr_bg.png", c), 1);
  dialog->addChild(makeBackdrop(kShadeOpacity), 0);
  dialog->addChild(makeGameLabel("「『タルパワー』が増えたよ。\nちゃんと死ぬ前に使うんだよ？」", kDialogFontSize,
                                 kBlack, {0.5f, 0.5f}, {c.x, c.y + 20}),
                   10);
  // The 20 is part of the text and not taken from kVideoReward, so the two have to be changed
  // together.
  dialog->addChild(makeGameLabel("タルパワーが20増加！", kRewardFontSize, kBlack, {0.5f, 0.5f}, {c.x, c.y - 80}), 10);
  rewardDialog_ = addChild(dialog, kOverScreenZ);
  rewardDialog_->setVisible(false);
  showMenu(rewardDialogMenu_, false);
}

void RecordScene::checkAdsVideo(float) { videoReady = AdsManager::getInstance()->isVideoReady(); }

void RecordScene::checkAdsTimer(float) {
  std::tm now = engine::Clock::localNow();
  MovieTimer timer{player->movieTimer, player->movieTimerDay};
  // An expired timer is cleared in the player, in the store and in the local copy; without the
  // last, the check below would still use the old values in this call.
  if (timer.hasExpired(MovieTimer::dayOf(now))) {
    player->movieTimer = 0;
    player->movieTimerDay = 0;
    storeMovieTimer();
    timer = {};
  }
  // All four conditions must hold, so the button also goes away when another tab or a food card is
  // opened, at the next run of this check.
  videoButtonShown = videoReady && timer.allows(MovieTimer::minuteOf(now)) && collectionTabShown && !foodCardOpen;
  videoButtonLayer_->setVisible(videoButtonShown);
}

// Minute and day are saved inside one transaction, as they only mean something as a pair.
void RecordScene::storeMovieTimer() {
  engine::StoreTransaction transaction;
  Game::saveMovieTimer(player->movieTimer, player->movieTimerDay);
}

void RecordScene::movieBtnCallback() {
  playRecordSound(kButtonSound);
  // Built on the first offer and shown again after: one dialog, however often the button is tapped.
  if (!videoDialog_) createVideoDialog();
  videoDialog_->setVisible(true);
  showMenu(videoDialogMenu_, true);
}

void RecordScene::watchCancelBtnCallback() {
  playRecordSound(kCancelSound);
  videoDialog_->setVisible(false);
  showMenu(videoDialogMenu_, false);
}

void RecordScene::watchBtnCallback() {
  playRecordSound(kButtonSound);
  AudioManager::getInstance()->stopBgm();
  std::tm now = engine::Clock::localNow();
  MovieTimer timer = MovieTimer::afterWatch(MovieTimer::minuteOf(now), MovieTimer::dayOf(now));
  player->movieTimer = timer.minute;
  player->movieTimerDay = timer.day;
  // Saved before the video starts, so the wait counts from this tap even if the video is broken
  // off and pays nothing.
  storeMovieTimer();
  showMenu(videoDialogMenu_, false);
  videoDialog_->setVisible(false);
  videoButtonShown = false;
  videoButtonLayer_->setVisible(false);
  AdsManager::getInstance()->showVideo();
}

void RecordScene::rewardOkBtnCallback() {
  playRecordSound(kButtonSound);
  // The count is reloaded when the player closes the dialog, not when the reward arrives.
  loadFoodCount();
  rewardDialog_->setVisible(false);
  showMenu(rewardDialogMenu_, false);
}

// Only notes the fact; the button appears when checkAdsTimer next runs.
void RecordScene::onAdsVideoReady() { videoReady = true; }

void RecordScene::onAdsVideoStarted() {}

// The inner block ends the transaction before the dialogs are touched. The offer menu is checked
// for null because it exists only after a first offer.
void RecordScene::onAdsVideoReward() {
  {
    engine::StoreTransaction transaction;
    player->anotherFoodCount += kVideoReward;
    Game::saveAnotherFoodCount(player->anotherFoodCount);
  }
  if (videoDialogMenu_) showMenu(videoDialogMenu_, false);
  rewardDialog_->setVisible(true);
  showMenu(rewardDialogMenu_, true);
}

void RecordScene::onAdsVideoClosed() {
  videoReady = false;
  checkAdsVideo(0);
}
