/*
 * Offers a rewarded video from the record screen and pays the taru power it earns. checkAdsVideo
 * refreshes videoReady, and checkAdsTimer combines that flag with the stored timer, the current
 * tab and the food card to show or hide the button layer. A tap opens the offer dialog, accepting
 * it stamps the timer and starts the video, and onAdsVideoReward saves the payment and opens the
 * reward dialog. The offer dialog is built on demand, but createVideoButtonLayer and
 * createRewardDialog have to run before the handlers that use their nodes.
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
#include "scenes/common/Buttons.h"
#include "scenes/common/Dialogs.h"
#include "scenes/common/PlacedNodes.h"
#include "scenes/common/VideoOfferDialogs.h"
#include "scenes/record/MovieTimer.h"
#include "scenes/record/RecordScene.h"
#include "scenes/record/RecordSceneParts.h"
#include "services/AssetFiles.h"
#include "services/AudioManager.h"
#include "services/LocaleManager.h"
#include "services/LocalizedName.h"

// The record screen's rewarded video: the button on the collection tab while the 30-minute timer allows,
// the offer and reward dialogs, and the taru power the video pays.

void RecordScene::createVideoButtonLayer() {
  auto* sign = videoButtonLayer_->addChild(makePicture(
      localizedName("turupwr_sign_clct.png"), rankingTabButton_->getPosition() + engine::Vec2(40, -50), {0.5f, 1.0f}));
  // The button hangs 55 below the sign, which is itself placed 50 below and 40 right of the
  // ranking tab button, so it ends up 105 below that tab; moving the tab moves both.
  videoButtonLayer_->addChild(makeRecordButton(
      "record.video", localizedName("btn_video_ad_record.png"), localizedName("btn_video_ad_record.png"), "",
      {0.5f, 1.0f}, sign->getPosition() - engine::Vec2(0, 55), [this] { movieBtnCallback(); }));
}

void RecordScene::createVideoDialog() {
  auto blocker =
      makeRecordButton("record.videoDialog.blocker", "none.png", "", "", {0, 0}, {0, 0}, [this] { nullBtnCallback(); });
  blocker->setScale(Game::SCREEN_SIZE.width, Game::SCREEN_SIZE.height);
  auto dialog = makeDialog("record.videoDialog", localizedName("turupwr_bg.png"), blocker);
  // The menu is kept apart from the dialog because the handlers switch it through showMenu as well
  // as changing the dialog's visibility.
  videoDialogMenu_ = addVideoOfferBody(*dialog, {"record.videoDialog.cancel", [this] { watchCancelBtnCallback(); }},
                                       {"record.videoDialog.watch", [this] { watchBtnCallback(); }});
  videoDialog_ = addChild(dialog, kOverScreenZ);
}

void RecordScene::createRewardDialog() {
  auto dialog = makeDialog("record.rewardDialog", localizedName("turupower/turupwr_bg.png"));
  rewardDialogMenu_ = addVideoRewardBody(*dialog, "", LocalizedString("TEXT_COLLECTION_VIDEO_REWARD", ""),
                                         {"record.rewardDialog.ok", [this] { rewardOkBtnCallback(); }},
                                         "btn_ok_off_record.png", "btn_ok_on_record.png")
                          .menu;
  rewardDialog_ = addChild(dialog, kOverScreenZ);
  showMenu(rewardDialogMenu_, false);
}

void RecordScene::checkAdsVideo(float) { videoReady = AdsManager::getInstance()->isVideoReady(); }

void RecordScene::checkAdsTimer(float) {
  // One clock reading supplies both the day and the minute, so the two cannot fall on different
  // sides of midnight.
  std::tm now = engine::Clock::localNow();
  MovieTimer timer{player->movieTimer, player->movieTimerDay};
  if (timer.hasExpired(MovieTimer::dayOf(now))) {
    // The expired timer is cleared in the player, in the store and in the local copy, so the test
    // below already works with the cleared one.
    player->movieTimer = 0;
    player->movieTimerDay = 0;
    storeMovieTimer();
    timer = {};
  }
  videoButtonShown = videoReady && timer.allows(MovieTimer::minuteOf(now)) && collectionTabShown && !foodCardOpen;
  videoButtonLayer_->setVisible(videoButtonShown);
}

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

// Declining leaves the timer untouched, so the offer stays open.
void RecordScene::watchCancelBtnCallback() {
  playRecordSound(kCancelSound);
  videoDialog_->setVisible(false);
  showMenu(videoDialogMenu_, false);
}

void RecordScene::watchBtnCallback() {
  playRecordSound(kButtonSound);
  // Stopped rather than paused: this forgets the current track, so a later playBgm of the same
  // music is not dropped as already playing.
  AudioManager::getInstance()->stopBgm();
  std::tm now = engine::Clock::localNow();
  MovieTimer timer = MovieTimer::afterWatch(MovieTimer::minuteOf(now), MovieTimer::dayOf(now));
  // The timer is stored before the video starts, so the wait runs from this tap even if no reward
  // follows.
  player->movieTimer = timer.minute;
  player->movieTimerDay = timer.day;
  storeMovieTimer();
  showMenu(videoDialogMenu_, false);
  videoDialog_->setVisible(false);
  videoButtonShown = false;
  videoButtonLayer_->setVisible(false);
  AdsManager::getInstance()->showVideo();
}

void RecordScene::rewardOkBtnCallback() {
  playRecordSound(kButtonSound);
  loadFoodCount();
  rewardDialog_->setVisible(false);
  showMenu(rewardDialogMenu_, false);
}

// Only sets the flag; the button itself appears when checkAdsTimer next runs.
void RecordScene::onAdsVideoReady() { videoReady = true; }

void RecordScene::onAdsVideoStarted() {}

void RecordScene::onAdsVideoReward() {
  {
    // The inner block ends the transaction as soon as the count is saved, before the dialogs are
    // touched.
    engine::StoreTransaction transaction;
    player->addAnotherFoodCount(kVideoReward);
    Game::saveAnotherFoodCount(player->anotherFoodCount);
  }
  // Null until the first offer has been built, hence the test.
  if (videoDialogMenu_) showMenu(videoDialogMenu_, false);
  rewardDialog_->setVisible(true);
  showMenu(rewardDialogMenu_, true);
}

void RecordScene::onAdsVideoClosed() {
  videoReady = false;
  checkAdsVideo(0);
}
