/*
 * Runs the death screen on nodes that live in the game screen. The constructor builds them all up
 * front; show() then stores the death and starts the fades, and enableButtons() opens the retry
 * and share menus once the sequence is over. Share and video rewards arrive later through listener
 * callbacks, each paid only when its started flag is set and its paid flag is not.
 * creditedTaruPower is the running total for this death; it reaches its label through the game
 * screen's updateFoodCountLabel(), which calls back into showCounts().
 */
#include "scenes/game/DeathLayer.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

#include "ads/AdsManager.h"
#include "bridge/CommonFunction.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Fade.h"
#include "engine/action/Move.h"
#include "engine/action/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/base/Saturating.h"
#include "engine/director/ScreenCapture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "frame/Game.h"
#include "rules/FoodInfo.h"
#include "rules/Player.h"
#include "rules/RecordManager.h"
#include "rules/SurvivalRun.h"
#include "rules/VideoOffer.h"
#include "scenes/common/Buttons.h"
#include "scenes/common/Dialogs.h"
#include "scenes/common/SceneChange.h"
#include "scenes/common/VideoOfferDialogs.h"
#include "scenes/game/BlockLayer.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneLayout.h"
#include "scenes/game/NamedNodes.h"
#include "scenes/game/TimedShow.h"
#include "scenes/record/RecordScene.h"
#include "services/AssetFiles.h"
#include "services/AudioManager.h"
#include "services/LocaleManager.h"
#include "services/LocalizedName.h"
#include "services/TemplateText.h"

namespace {
constexpr const char* kShareScreenshot = "screenshot.png";
// The buttons are fully in at 1.5 + 0.5 = 2 s, which is the length of the busy time after a death.
constexpr float kButtonsFadeInAt = 1.5f;
constexpr float kButtonsFadeSeconds = 0.5f;
constexpr float kSignBobHeight = 25;
constexpr float kSignBobSeconds = 0.2f;
constexpr float kSignLastBobSeconds = 0.25f;
constexpr int kSignBobs = 6;
// As wide as the cause of death above it.
constexpr float kRankingWidth = 570;
constexpr float kRankingSize = 36;
// The retry button's half height, and the room kept between it, the ranking line and the cause above.
constexpr float kRetryHalfHeight = 50;
constexpr float kTextGap = 4;
// The sign stands on the video button's top edge, low enough that its highest bob stays under the cause.
constexpr float kSignAboveButton = 25;
// The review text's letters drawn in red, counted from 0.
constexpr std::size_t kReviewRedFirst = 41;
constexpr std::size_t kReviewRedLast = 45;
constexpr float kReviewLineHeight = 28;

const engine::Vec2 kCentre(0.5f, 0.5f);
const engine::Vec2 kBottomLeft(0.0f, 0.0f);

void playSound(const char* sound) { AudioManager::getInstance()->playSfx(sound); }
}  // namespace

DeathLayer::DeathLayer(GameScene* gameLayer, const SurvivalRun& run, const GameSceneLayout& layout)
    : gameLayer(gameLayer), run(run), player(Game::getInstance()->getPlayer()) {
  isVideoReady = AdsManager::getInstance()->isVideoReady();
  buildButtons(layout);
  buildDialogs();
  buildReviewDialog();
}

DeathLayer::~DeathLayer() = default;

void DeathLayer::buildButtons(const GameSceneLayout& layout) {
  const float cx = Game::SCREEN_CENTER.x;
  const float top = Game::SCREEN_SIZE.height;
  // Heights count down from the top edge. lowY and textY carry the same three offsets, so buttons
  // and counts move together: the earned text stays 935 - 840 = 95 below lowY and the remaining
  // text 125 below it.
  const float lowY = top - 840 + layout.C + layout.K + layout.T;
  const float textY = top + layout.C + layout.K + layout.T;
  GameScene& screen = *gameLayer;

  // Share has a menu of its own, so a paid share can take it away while retry and record stay.
  shareMenu = screen.addChild(
      makeGameMenu(
          {makeGameButton("share", localizedName("btn_twitter_off.png"), localizedName("btn_twitter_on.png"),
                          {cx + 200, top - 940 + layout.C + layout.K + layout.T}, [this] { twitterBtnCallback(); })}),
      GameSceneZ::kButton);
  retryMenu = screen.addChild(
      makeGameMenu({makeGameButton("retry", localizedName("btn_retry_off.png"), localizedName("btn_retry_on.png"),
                                   {cx, lowY}, [this] { retryBtnCallback(); }),
                    makeGameButton("record", localizedName("btn_record_g.png"), localizedName("btn_record_g.png"),
                                   {cx - 250, lowY}, [this] { recordBtnCallback(); })}),
      GameSceneZ::kButton);
  addNamedText(*retryMenu, "earnedText", LocalizedString("TEXT_EARNED", ""), 20, engine::Color3B::WHITE, kBottomLeft,
               {cx - 280, textY - 935});
  addNamedText(*retryMenu, "remainingText", LocalizedString("TEXT_REMAINING", ""), 18, engine::Color3B::WHITE,
               kBottomLeft, {cx - 280, textY - 965});
  remainingCount =
      addNamedText(*retryMenu, "remainingCount", "0", 18, engine::Color3B::WHITE, kBottomLeft, {cx - 220, textY - 965});
  earnedAmount =
      addNamedText(*retryMenu, "earnedAmount", "0", 24, engine::Color3B::RED, kCentre, {cx - 133, textY - 925});
  // Kept apart from the retry menu because the video is offered only at some deaths: show()
  // switches this menu off, showVideoOffer() switches it on, and enableButtons() leaves it alone.
  videoMenu = screen.addChild(
      makeGameMenu({makeGameButton("video", localizedName("btn_video_ad.png"), localizedName("btn_video_ad.png"),
                                   {cx + 250, lowY}, [this] { movieBtnCallback(); })}),
      GameSceneZ::kButton);
  // The sign hangs on the screen, not in the video menu, so whoever shows or hides that menu has
  // to handle the sign as well.
  videoSign = addNamedSprite(screen, "videoSign", localizedName("turupwr_sign_result.png"), kCentre,
                             {cx + 250, lowY + kSignAboveButton}, GameSceneZ::kVideoSign);
  videoSign->setOpacity(0);

  // Under the cause, and on a short screen, where the retry button comes up to it, just above that.
  const float rankingY = std::max(top - 615 + layout.I1 - 57, lowY + kRetryHalfHeight + kTextGap + kRankingSize / 2);
  // The centre is never below lowY + 50 + 4 + 18 = lowY + 72, which leaves 4 between the retry
  // button and a line counted as 36 high. That second term wins over the place under the cause
  // once the offsets in lowY exceed layout.I1 by more than 96.
  ranking = addNamedText(screen, "ranking", "", kRankingSize, engine::Color3B::YELLOW, kCentre, {cx, rankingY});
  centreInWidth(ranking, kRankingWidth);
  // Stays hidden until onGameCenterRankRetrieved() has a number to put in it.
  ranking->setVisible(false);
}

// A dialog here has two switches, its own visibility and the state of its menu. Code that opens or
// closes one must set both, or a hidden dialog could still have an enabled menu.
void DeathLayer::buildDialogs() {
  watchDialog =
      gameLayer->addChild(makeDialog("watchDialog", localizedName("turupower/turupwr_bg.png")), GameSceneZ::kDialog);
  watchMenu = addVideoOfferBody(*watchDialog, {"watchStop", [this] { watchCancelBtnCallback(); }},
                                {"watch", [this] { watchBtnCallback(); }});
  showMenu(watchMenu, false);

  rewardDialog =
      gameLayer->addChild(makeDialog("rewardDialog", localizedName("turupower/turupwr_bg.png")), GameSceneZ::kDialog);
  // Both rewards share this one dialog. Its line starts empty and is filled when the share or the
  // video button is tapped, before the reward itself arrives.
  VideoRewardBody reward =
      addVideoRewardBody(*rewardDialog, "rewardLine", "", {"rewardOk", [this] { rewardOkBtnCallback(); }},
                         "turupower/btn_ok_off.png", "turupower/btn_ok_on.png");
  rewardLine = reward.earned;
  rewardMenu = reward.menu;
  showMenu(rewardMenu, false);
}

// Unlike the other two dialogs this one is not added to the screen here. The RefPtr member keeps
// it alive until storeDeath() finds a review due.
void DeathLayer::buildReviewDialog() {
  reviewDialog = BlockLayer::create();
  reviewDialog->setName("reviewDialog");
  auto* backdrop = reviewDialog->addChild(makeBackdrop(170), 1);
  backdrop->setName("reviewBackdrop");
  auto* panel = addNamedSprite(*reviewDialog, "reviewPanel", localizedName("Review/bg_review.png"), kCentre,
                               Game::SCREEN_CENTER, 2);
  const float w = panel->getContentSize().width;
  auto* text = addNamedText(*panel, "reviewText", LocalizedString("REVIEW", ""), 18, engine::Color3B::BLACK, kCentre,
                            {w / 2, 355});
  text->setLineHeight(kReviewLineHeight);
  text->setHorizontalAlignment(engine::TextHAlignment::CENTER);
  text->setLetterRangeColor(kReviewRedFirst, kReviewRedLast, engine::Color3B::RED);
  panel->addChild(makeGameMenu(
      {makeGameButton("reviewYes", localizedName("Review/btn_review_off.png"),
                      localizedName("Review/btn_review_on.png"), {w / 2, 145},
                      [this] { reviewDialogReviewBtnCallback(); }),
       makeGameButton("reviewNo", localizedName("Review/btn_no_off.png"), localizedName("Review/btn_no_on.png"),
                      {w / 2, 55}, [this] { reviewDialogCancelBtnCallback(); })}));
}

// At a retry the old screen gives up these roles as it starts to leave and the new one takes them
// once it is in. If the old layer cleared them any later, it would unhook the new one.
void DeathLayer::onEnterTransitionDidFinish() {
  Game* game = Game::getInstance();
  game->setGameCenterListener(this);
  game->setSocialShareListener(this);
  AdsManager::getInstance()->setAdsVideoListener(this);
}

// The listener slots were given a plain pointer to this layer, so they are emptied before it can
// be destroyed. With reviewDialog null, storeDeath() and the two review callbacks skip the dialog,
// which is why they test it.
void DeathLayer::onExitTransitionDidStart() {
  reviewDialog = nullptr;
  Game* game = Game::getInstance();
  game->setGameCenterListener(nullptr);
  game->setSocialShareListener(nullptr);
  AdsManager::getInstance()->setAdsVideoListener(nullptr);
}

void DeathLayer::hide() {
  for (engine::Menu* menu : {retryMenu, videoMenu, shareMenu}) {
    menu->setOpacity(0);
    menu->setEnabled(false);
  }
}

// The credited amount is set first because updateFoodCountLabel() prints it through showCounts();
// set afterwards, the label would still show the old value. The video parts are switched off
// before storeDeath() decides whether they come back.
void DeathLayer::show() {
  creditedTaruPower = run.earnedTaruPower;
  gameLayer->updateFoodCountLabel();
  remainingCount->setOpacity(255);
  videoSign->setOpacity(0);
  videoMenu->setOpacity(0);
  videoMenu->setEnabled(false);

  if (storeDeath()) showVideoOffer();
  // Only the retry menu's fade carries the callback, so the end of the sequence is reported once.
  // It clears the busy flag and calls enableButtons(); the share menu fades over the same 2 s.
  fadeInAt(retryMenu, kButtonsFadeInAt, kButtonsFadeSeconds, [this] { gameLayer->eatFailAnimationEnd(); });
  fadeInAt(shareMenu, kButtonsFadeInAt, kButtonsFadeSeconds);
}

bool DeathLayer::storeDeath() {
  std::tm now = engine::Clock::localNow();
  char date[48];
  // tm_year counts from 1900 and tm_mon from 0, so 100 prints as 2000 and month 0 as 1. Month and
  // day are not padded, hour and minute are: 9:05 becomes 09:05.
  std::snprintf(date, sizeof date, "%i/%i/%i  %02i:%02i", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour,
                now.tm_min);
  Game* game = Game::getInstance();
  game->getRecordManager()->addRecord(run.deathReason, run.deathDescription, date, run.day, run.deathPicture);

  int dieCount = game->getDieCount() + 1;
  // With 3 stored, this death stores 4 and asks nothing. With 4 stored it makes 5, 5 % 5 is 0, the
  // review is due and 0 is stored. The count restarts even if the dialog cannot be added below.
  bool reviewDue = dieCount % kReviewEvery == 0;
  if (reviewDue) dieCount = 0;
  game->setDieCount(dieCount);
  // A dialog that already has a parent is on the screen and must not be added a second time.
  if (reviewDue && reviewDialog && !reviewDialog->getParent()) gameLayer->addChild(reviewDialog, kReviewDialogZ);

  // The decision uses the readiness last noted in isVideoReady, by the constructor,
  // checkVideoReadiness() or a listener call; the ads manager is not asked again here.
  bool offer = VideoOffer::decideAtDeath(isVideoReady, run.earnedTaruPower);
  game->submitScore(Game::kLeaderboardName, run.day);
  return offer;
}

void DeathLayer::showVideoOffer() {
  std::vector<std::unique_ptr<engine::Action>> steps;
  // The same delay and fade as the video menu below, so that the sign and its button appear
  // together.
  steps.push_back(engine::DelayTime::create(kButtonsFadeInAt));
  steps.push_back(engine::FadeIn::create(kButtonsFadeSeconds));
  // Even steps go up 25 and odd ones down 25, so the six cancel out. The longer last step then
  // leaves the sign 25 above its built position, after 2 + 6 * 0.2 + 0.25 = 3.45 s in all.
  for (int bob = 0; bob < kSignBobs; ++bob) {
    float up = bob % 2 == 0 ? kSignBobHeight : -kSignBobHeight;
    steps.push_back(engine::MoveBy::create(kSignBobSeconds, {0, up}));
  }
  steps.push_back(engine::MoveBy::create(kSignLastBobSeconds, {0, kSignBobHeight}));
  videoSign->setOpacity(0);
  videoSign->runAction(std::make_unique<engine::Sequence>(std::move(steps)));
  fadeInAt(videoMenu, kButtonsFadeInAt, kButtonsFadeSeconds);
  videoMenu->setEnabled(true);
}

void DeathLayer::keepAboveRanking(engine::Label& cause) const {
  // The cause needs its final text before this, since its height counts. With the ranking at 300
  // and a cause 80 high, lowest is 300 + 18 + 4 + 40 = 362: a cause at 350 moves up to 362, one at
  // 400 stays.
  const float lowest = ranking->getPositionY() + kRankingSize / 2 + kTextGap + cause.getContentSize().height / 2;
  if (cause.getPositionY() < lowest) cause.setPositionY(lowest);
}

// The video menu is left out on purpose of its own rule: show() has already settled whether it
// takes taps. buttonsEnabled also lets an arriving rank be drawn.
void DeathLayer::enableButtons() {
  retryMenu->setEnabled(true);
  shareMenu->setEnabled(true);
  buttonsEnabled = true;
}

void DeathLayer::showCounts(int count) {
  remainingCount->setString(std::to_string(count));
  earnedAmount->setString(std::to_string(creditedTaruPower));
}

void DeathLayer::checkVideoReadiness() { isVideoReady = AdsManager::getInstance()->isVideoReady(); }

void DeathLayer::retryBtnCallback() {
  playSound(kButtonSound);
  // The next GameScene is made before the fade begins, with a DeathLayer of its own, so the
  // once-only reward flags start afresh with each run.
  fadeToScene(GameScene::scene());
}

void DeathLayer::recordBtnCallback() {
  playSound(kButtonSound);
  fadeToScene(RecordScene::scene());
}

void DeathLayer::twitterBtnCallback() {
  playSound(kButtonSound);
  rewardLine->setString(LocalizedString("TEXT_SHARE_REWARD", ""));
  // The capture answers when the frame ends; the screen, and this layer with it, is kept until then.
  engine::RefPtr<GameScene> screen(gameLayer);
  engine::captureScreen(
      [screen, this](bool succeeded, const std::string& path) {
        // A failed capture ends the share here: shareStarted stays false, so no reward can follow
        // from this tap.
        if (succeeded) startShare(path);
      },
      kShareScreenshot);
}

void DeathLayer::startShare(const std::string& imagePath) {
  const FoodInfo* food = run.currentFood;
  // A run without a current food puts an empty name into the text instead of reading through null.
  std::string text = fillTemplate(LocalizedString("SHARE_RESULT", ""),
                                  {static_cast<long long>(run.day), food ? food->name : std::string()});
  CommonFunction* device = CommonFunction::getInstance();
  device->setGameShareInfo(LocalizedString("TEXT_APP_NAME", ""), text, LocalizedString("URL_SHARE_ANDROID", ""),
                           imagePath);
  // Set before the share is shown, because a success reported from inside that call would
  // otherwise be ignored.
  shareStarted = true;
  device->showGameShare();
}

void DeathLayer::onSocialShareSuccess() {
  // The first flag turns away a success this screen did not start, the second a repeated report of
  // one already paid.
  if (!shareStarted || shareRewarded) return;
  shareRewarded = true;
  showRewardDialog();
  showMenu(shareMenu, false);
  player->addAnotherFoodCount(kShareReward);
  // The sum stops at the int limit instead of overflowing. Both the player's count and this total
  // must be raised before updateFoodCountLabel(), which stores the one and shows both.
  creditedTaruPower = saturatingAdd(creditedTaruPower, kShareReward);
  gameLayer->updateFoodCountLabel();
}

void DeathLayer::movieBtnCallback() {
  playSound(kButtonSound);
  rewardLine->setString(LocalizedString("TEXT_VIDEO_REWARD_RESULT", ""));
  watchDialog->setVisible(true);
  showMenu(watchMenu, true);
}

void DeathLayer::watchBtnCallback() {
  playSound(kButtonSound);
  AudioManager::getInstance()->stopBgm();
  watchDialog->setVisible(false);
  watchMenu->setEnabled(false);
  // Marks the video as asked for before it starts, so that a reward reported during showVideo()
  // still counts.
  videoWatched = true;
  AdsManager::getInstance()->showVideo();
}

void DeathLayer::watchCancelBtnCallback() {
  playSound(kCancelSound);
  watchDialog->setVisible(false);
  watchMenu->setEnabled(false);
}

void DeathLayer::onAdsVideoReady() { isVideoReady = true; }

void DeathLayer::onAdsVideoReward() {
  if (!videoWatched || videoRewarded) return;
  videoRewarded = true;
  videoBonus = VideoOffer::bonusFor(run.earnedTaruPower);
  // The bonus replaces what the run earned, so only the difference is paid. If 20 were earned and
  // the bonus were 60, the gain is 40; after a paid share the credited total goes from 30 to 70.
  // The subtraction is done in long long so it cannot overflow before being clamped.
  const int gain = clampToInt(static_cast<long long>(videoBonus) - run.earnedTaruPower);
  player->addAnotherFoodCount(gain);
  creditedTaruPower = saturatingAdd(creditedTaruPower, gain);
  videoSign->setVisible(false);
  showMenu(videoMenu, false);
  showRewardDialog();
  gameLayer->updateFoodCountLabel();
}

void DeathLayer::onAdsVideoClosed() {
  isVideoReady = false;
  checkVideoReadiness();
}

void DeathLayer::showRewardDialog() {
  rewardDialog->setVisible(true);
  showMenu(rewardMenu, true);
}

void DeathLayer::rewardOkBtnCallback() {
  playSound(kButtonSound);
  rewardDialog->setVisible(false);
  showMenu(rewardMenu, false);
}

void DeathLayer::reviewDialogReviewBtnCallback() {
  playSound(kButtonSound);
  Game::getInstance()->review();
  // The tapped button sits inside this dialog. The member reference keeps the dialog alive while
  // it leaves the screen, so the callback can finish.
  if (reviewDialog) reviewDialog->removeFromParent(false);
}

void DeathLayer::reviewDialogCancelBtnCallback() {
  playSound(kButtonSound);
  if (reviewDialog) reviewDialog->removeFromParent(false);
}

void DeathLayer::onGameCenterRankRetrieved(const std::string&, int newRank) {
  // The rank is kept for getRank() whenever it arrives, but drawn only once the buttons are in.
  rank = newRank;
  if (!buttonsEnabled) return;
  ranking->setString(fillTemplate(LocalizedString("TEXT_NATIONAL_RANKING", ""), {Game::getDecimalString(rank)}));
  ranking->setVisible(true);
}
