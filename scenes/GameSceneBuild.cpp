// The game screen's node tree, built once when the scene is made; afterwards only texts, pictures, colours,
// opacity, visibility and enabled states change.
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "frame/Game.h"
#include "scenes/BlockLayer.h"
#include "scenes/GameLabel.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneParts.h"
#include "scenes/TuruPowerLayer.h"
#include "scenes/VideoOfferDialogs.h"
#include "services/AudioManager.h"
#include "services/LocaleManager.h"

namespace {
// Draw order among the scene's direct children, higher over lower: the texts at 20 lie above the
// character at 10, and the dialogs at 50 cover the rest. A child of a menu or panel is ordered
// within that parent only, so kTextZ on a retryMenu label does not lift it above the character.
constexpr int kBackgroundZ = 0;
constexpr int kPaperZ = 1;
constexpr int kFoodPictureZ = 2;
constexpr int kHeaderZ = 2;
constexpr int kButtonZ = 5;
constexpr int kVideoSignZ = 6;
constexpr int kCharacterZ = 10;
constexpr int kTextZ = 20;
constexpr int kDialogZ = 50;
constexpr float kCommentWidth = 570;
constexpr float kDeathHeadlineWidth = 300;
// The review text's letters drawn in red, counted from 0.
constexpr std::size_t kReviewRedFirst = 41;
// Both positions are fixed while the text comes from the REVIEW string, so a change of wording
// before or inside the range moves the red onto other letters unless these change with it.
constexpr std::size_t kReviewRedLast = 45;
constexpr float kReviewLineHeight = 28;

// Anchors are fractions of a node's own size and choose which of its points lands on the position.
// A 100-wide label with kRightMiddle at x 290 covers x 190 to 290.
const engine::Vec2 kCentre(0.5f, 0.5f);
const engine::Vec2 kBottomLeft(0.0f, 0.0f);
const engine::Vec2 kTopCentre(0.5f, 1.0f);
const engine::Vec2 kLeftMiddle(0.0f, 0.5f);
const engine::Vec2 kRightMiddle(1.0f, 0.5f);

// The parent keeps the sprite alive; the returned pointer is for later changes and must not be
// used once the sprite has left the tree.
engine::Sprite* addSprite(engine::Node& parent, const std::string& name, const std::string& frame,
                          const engine::Vec2& anchor, const engine::Vec2& position, int z) {
  auto* sprite = parent.addChild(engine::Sprite::createWithSpriteFrameName(frame), z);
  sprite->setName(name);
  sprite->setAnchorPoint(anchor);
  sprite->setPosition(position);
  return sprite;
}

engine::Label* addText(engine::Node& parent, const std::string& name, const std::string& text, float size,
                       const engine::Color3B& color, const engine::Vec2& anchor, const engine::Vec2& position) {
  auto* label = parent.addChild(makeGameLabel(text, size, color, anchor, position), kTextZ);
  label->setName(name);
  return label;
}

// Gives the label a box of fixed width, with 0 for no fixed height, and centres the lines in it.
// Anchored at its centre, the 570-wide comment box reaches 285 to each side of cx.
void centreInWidth(engine::Label* label, float width) {
  label->setDimensions(width, 0);
  label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
}

}  // namespace

// Run this once per scene: a second run would add a second set of nodes and point the members at
// it. Heights are taken down from the top edge, with y growing upwards, and layout's offsets are
// added, so layout must be filled in before. On a screen 1136 high with a layout.A of 0, the
// paper's top edge lies at 1016 and the character's at 916.
void GameScene::buildScreen() {
  const float cx = Game::SCREEN_CENTER.x;
  const float top = Game::SCREEN_SIZE.height;
  background = addSprite(*this, "background", "bg_home.png", kTopCentre, {cx, top}, kBackgroundZ);
  paper = addSprite(*this, "paper", "bg_paper_normal.png", kTopCentre, {cx, top - 120}, kPaperZ);
  character = addSprite(*this, "character", "human_1.png", kTopCentre, {cx, top - 220 + layout.A}, kCharacterZ);
  // Starts without a frame, so it shows nothing until a picture is set. Sharing layout.A with the
  // character keeps its position 95 below the character's top edge.
  foodPicture = addChild(engine::Sprite::create(), kFoodPictureZ);
  foodPicture->setName("foodPicture");
  foodPicture->setPosition(cx, top - 315 + layout.A);
  buildLabels();
  buildButtons();
  buildDialogs();

  auto* turuPowerRoot = addChild(engine::Node::create(), kTextZ);
  turuPowerRoot->setName("taruPowerDialog");
  turuPowerLayer = std::make_unique<TuruPowerLayer>(turuPowerRoot, this, run);
  turuPowerLayer->hide();
  buildReviewDialog();
}

// Each vital is a column with one x, stomach at cx - 170 and stamina at cx + 150: the value lies
// 40 below the caption and the change 43 below the value. Labels placed with layout.A keep their
// distance from the character; the comment and ranking follow I1 and the warning I0.
void GameScene::buildLabels() {
  const float cx = Game::SCREEN_CENTER.x;
  const float top = Game::SCREEN_SIZE.height;
  const float A = layout.A;
  // Anchored at its right edge, so going from 9 to 10 grows the number to the left, away from the
  // suffix. riskValue does the same towards its caption.
  dayNumber = addText(*this, "dayNumber", "1", 36, engine::Color3B::BLACK, kRightMiddle, {cx - 30, top - 140});
  daySuffix = addText(*this, "daySuffix", "日目", 36, engine::Color3B::BLACK, kCentre, {cx + 20, top - 140});
  foodNameLarge = addText(*this, "foodName", "", 62, engine::Color3B::BLACK, kLeftMiddle, {cx - 288, top - 460 + A});
  // Lies on the same point as foodNameLarge, so just one of the two may show a text at a time, or
  // the names overprint.
  foodNameSmall =
      addText(*this, "foodNameSmall", "", 38, engine::Color3B::BLACK, kLeftMiddle, {cx - 288, top - 460 + A});
  riskCaption =
      addText(*this, "riskCaption", "危険度:", 24, engine::Color3B::BLACK, kLeftMiddle, {cx + 50, top - 460 + A});
  riskValue = addText(*this, "riskValue", "0%", 62, engine::Color3B::BLACK, kRightMiddle, {cx + 290, top - 460 + A});
  stomachCaption =
      addText(*this, "stomachCaption", "おなか", 28, engine::Color3B::BLACK, kCentre, {cx - 170, top - 500 + A});
  stomachValue = addText(*this, "stomachValue", "0", 48, engine::Color3B::BLACK, kCentre, {cx - 170, top - 540 + A});
  staminaCaption =
      addText(*this, "staminaCaption", "体力", 28, engine::Color3B::BLACK, kCentre, {cx + 150, top - 500 + A});
  staminaValue = addText(*this, "staminaValue", "0", 48, engine::Color3B::BLACK, kCentre, {cx + 150, top - 540 + A});
  stomachChange = addText(*this, "stomachChange", "", 36, engine::Color3B::BLACK, kCentre, {cx - 170, top - 583 + A});
  staminaChange = addText(*this, "staminaChange", "", 36, engine::Color3B::BLACK, kCentre, {cx + 150, top - 583 + A});
  headline = addText(*this, "headline", "", 55, engine::Color3B::BLACK, kCentre, {cx, top - 455 + A});
  resultText = addText(*this, "resultText", "", 36, engine::Color3B::BLACK, kCentre, {cx, top - 655 + A});
  comment = addText(*this, "comment", "", 36, engine::Color3B::BLACK, kCentre, {cx, top - 615 + layout.I1});
  centreInWidth(comment, kCommentWidth);
  ranking = addText(*this, "ranking", "", 36, engine::Color3B::YELLOW, kCentre, {cx, top - 615 + layout.I1 - 57});
  centreInWidth(ranking, kCommentWidth);
  ranking->setVisible(false);
  warning = addText(*this, "warning", "", 30, engine::Color3B::RED, kCentre, {cx, top - 683 + layout.I0});
  dayLine = addText(*this, "dayLine", "", 30, engine::Color3B::BLACK, kCentre, {cx, top - 623 + A});
  deathHeadline = addText(*this, "deathHeadline", "死んだ", 60, engine::Color3B::WHITE, kCentre, {cx, top - 505 + A});
  centreInWidth(deathHeadline, kDeathHeadlineWidth);
}

// layout.K moves every group below the header, while B, C and D shift single groups and T leaves
// the next-day button alone. The actions capture this scene, so the buttons must not be used after
// it is gone.
void GameScene::buildButtons() {
  const float cx = Game::SCREEN_CENTER.x;
  const float top = Game::SCREEN_SIZE.height;
  const float eatY = top - 845 + layout.B + layout.K + layout.T;
  const float lowY = top - 840 + layout.C + layout.K + layout.T;
  const float taruY = top - 980 + layout.C + layout.K + layout.T;
  // The texts subtract their own drop from this. As lowY is top - 840 with the same offsets, a
  // text at textY - 935 lies 95 below the retry button's position in every layout.
  const float textY = top + layout.C + layout.K + layout.T;

  auto home = makeGameButton("home", "btn_header_home.png", "btn_header_home.png", {cx - 314, top},
                             [this] { homeBtnCallback(); });
  home->setAnchorPoint({0, 1});
  const char* soundPicture = soundSwitchPicture(AudioManager::getInstance()->getAudio());
  auto sound = makeGameButton("sound", soundPicture, soundPicture, {cx + 314, top}, [this] { mySoundBtnCallback(); });
  sound->setAnchorPoint({1, 1});
  // The menu made next holds the button once the local handle is gone, which keeps this bare
  // pointer good.
  soundItem = sound.get();
  addChild(makeGameMenu({home, sound}), kHeaderZ);

  eatMenu = addChild(makeGameMenu({makeGameButton("eat", "btn_eat_off.png", "btn_eat_on.png", {cx - 130, eatY},
                                                  [this] { eatBtnCallback(); }),
                                   makeGameButton("dontEat", "btn_dont_eat_off.png", "btn_dont_eat_on.png",
                                                  {cx + 130, eatY}, [this] { notEatBtnCallback(); })}),
                     kButtonZ);
  turuPowerMenu = addChild(makeGameMenu({makeGameButton("taruPower", "turupwr_off.png", "turupwr_on.png", {cx, taruY},
                                                        [this] { turuPowerBtnCallback(); })}),
                           kButtonZ);
  // Same place and z as the taru power button. A plain sprite takes no taps, so it can fill the
  // spot while turuPowerMenu is switched off.
  turuPowerNone = addSprite(*this, "taruPowerNone", "turupwr_none.png", kCentre, {cx, taruY}, kButtonZ);
  turuPowerCount = addText(*this, "taruPowerCount", "0", 30, engine::Color3B::BLACK, kCentre, {cx + 183, taruY - 1});
  nextDayMenu =
      addChild(makeGameMenu({makeGameButton("nextDay", "btn_next_off.png", "btn_next_on.png",
                                            {cx, top - 840 + layout.D + layout.K}, [this] { nextDayBtnCallback(); })}),
               kButtonZ);
  shareMenu = addChild(makeGameMenu({makeGameButton("share", "btn_twitter_off.png", "btn_twitter_on.png",
                                                    {cx + 200, top - 940 + layout.C + layout.K + layout.T},
                                                    [this] { twitterBtnCallback(); })}),
                       kButtonZ);
  retryMenu = addChild(makeGameMenu({makeGameButton("retry", "btn_retry_off.png", "btn_retry_on.png", {cx, lowY},
                                                    [this] { retryBtnCallback(); }),
                                     makeGameButton("record", "btn_record_g.png", "btn_record_g.png", {cx - 250, lowY},
                                                    [this] { recordBtnCallback(); })}),
                       kButtonZ);
  // As children of the menu these texts appear and vanish with its buttons, and as the menu lies
  // at the origin they use the same coordinates as the scene's own children. The run of spaces
  // leaves room for earnedAmount, centred at cx - 133, so new wording or another size needs that x
  // adjusted.
  addText(*retryMenu, "earnedText", "タルパワーを          手に入れたよ。", 20, engine::Color3B::WHITE, kBottomLeft,
          {cx - 280, textY - 935});
  addText(*retryMenu, "remainingText", "残り：", 18, engine::Color3B::WHITE, kBottomLeft, {cx - 280, textY - 965});
  remainingCount =
      addText(*retryMenu, "remainingCount", "0", 18, engine::Color3B::WHITE, kBottomLeft, {cx - 220, textY - 965});
  earnedAmount = addText(*retryMenu, "earnedAmount", "0", 24, engine::Color3B::RED, kCentre, {cx - 133, textY - 925});
  videoMenu = addChild(makeGameMenu({makeGameButton("video", "btn_video_ad.png", "btn_video_ad.png", {cx + 250, lowY},
                                                    [this] { movieBtnCallback(); })}),
                       kButtonZ);
  videoSign = addSprite(*this, "videoSign", "turupwr_sign_result.png", kCentre, {cx + 250, lowY + 50}, kVideoSignZ);
  // Hidden through its opacity, not setVisible, so showing it means raising the opacity.
  videoSign->setOpacity(0);
}

// makeDialog returns its dialog hidden, and showMenu also disables the menu inside. Opening one
// therefore takes two steps: setVisible on the dialog and showMenu on its menu.
void GameScene::buildDialogs() {
  watchDialog = addChild(makeDialog("watchDialog", "turupower/turupwr_bg.png"), kDialogZ);
  watchMenu = addVideoOfferBody(*watchDialog, {"watchStop", [this] { watchCancelBtnCallback(); }},
                                {"watch", [this] { watchBtnCallback(); }});
  showMenu(watchMenu, false);

  rewardDialog = addChild(makeDialog("rewardDialog", "turupower/turupwr_bg.png"), kDialogZ);
  VideoRewardBody reward =
      addVideoRewardBody(*rewardDialog, "rewardLine", "", {"rewardOk", [this] { rewardOkBtnCallback(); }},
                         "turupower/btn_ok_off.png", "turupower/btn_ok_on.png");
  rewardLine = reward.earned;
  rewardMenu = reward.menu;
  showMenu(rewardMenu, false);
}

// Builds the dialog without adding it to the scene, so it is neither drawn nor tapped until it is
// put into the running tree.
void GameScene::buildReviewDialog() {
  reviewDialog = BlockLayer::create();
  reviewDialog->setName("reviewDialog");
  auto* backdrop = reviewDialog->addChild(makeBackdrop(170), 1);
  backdrop->setName("reviewBackdrop");
  auto* panel = addSprite(*reviewDialog, "reviewPanel", "Review/bg_review.png", kCentre, Game::SCREEN_CENTER, 2);
  // Children of the panel are placed from its bottom-left corner, not the screen's, so half its
  // width is the middle: x 300 on a 600-wide panel.
  const float w = panel->getContentSize().width;
  auto* text =
      addText(*panel, "reviewText", LocalizedString("REVIEW", ""), 18, engine::Color3B::BLACK, kCentre, {w / 2, 355});
  text->setLineHeight(kReviewLineHeight);
  text->setHorizontalAlignment(engine::TextHAlignment::CENTER);
  text->setLetterRangeColor(kReviewRedFirst, kReviewRedLast, engine::Color3B::RED);
  panel->addChild(makeGameMenu({makeGameButton("reviewYes", "Review/btn_review_off.png", "Review/btn_review_on.png",
                                               {w / 2, 145}, [this] { reviewDialogReviewBtnCallback(); }),
                                makeGameButton("reviewNo", "Review/btn_no_off.png", "Review/btn_no_on.png", {w / 2, 55},
                                               [this] { reviewDialogCancelBtnCallback(); })}));
}
