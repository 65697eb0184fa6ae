// The game screen's node tree, built once when the scene is made, with the death screen's and the taru power
// dialog's; afterwards only texts, pictures, colours, opacity, visibility and enabled states change.
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "frame/Game.h"
#include "scenes/common/Buttons.h"
#include "scenes/common/SoundSwitch.h"
#include "scenes/game/DeathLayer.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneLayout.h"
#include "scenes/game/NamedNodes.h"
#include "scenes/game/TuruPowerLayer.h"
#include "services/AudioManager.h"
#include "services/LocaleManager.h"
#include "services/LocalizedName.h"

namespace {
// Both widths wrap a text that is centred on the screen's middle line, so the comment reaches at
// most 285 to either side of it and the death headline 150.
constexpr float kCommentWidth = 570;
constexpr float kDeathHeadlineWidth = 300;

// Anchors are fractions of a node's own size, with y growing upward: a node at kTopCentre hangs
// down from its position, and one at kRightMiddle ends there and grows to the left.
const engine::Vec2 kCentre(0.5f, 0.5f);
const engine::Vec2 kTopCentre(0.5f, 1.0f);
const engine::Vec2 kLeftMiddle(0.0f, 0.5f);
const engine::Vec2 kRightMiddle(1.0f, 0.5f);
}  // namespace

// Needs `layout` filled in beforehand, since the heights are measured down from the top edge and
// then shifted by it. The pointers stored here and in the two helpers are what the sequences later
// work on, so the whole tree has to exist before one of them plays.
void GameScene::buildScreen() {
  const float cx = Game::SCREEN_CENTER.x;
  const float top = Game::SCREEN_SIZE.height;
  background = addNamedSprite(*this, "background", "bg_home.png", kTopCentre, {cx, top}, GameSceneZ::kBackground);
  paper = addNamedSprite(*this, "paper", "bg_paper_normal.png", kTopCentre, {cx, top - 120}, GameSceneZ::kPaper);
  // On a short screen A is 40, which puts the character's top edge at top - 180 instead of top -
  // 220.
  character = addNamedSprite(*this, "character", localizedName("human_1.png"), kTopCentre, {cx, top - 220 + layout.A},
                             GameSceneZ::kCharacter);
  // Starts without a frame, which is why addNamedSprite is not used; updateFoodLabel sets the
  // picture once there is a current food.
  foodPicture = addChild(engine::Sprite::create(), GameSceneZ::kFoodPicture);
  foodPicture->setName("foodPicture");
  foodPicture->setPosition(cx, top - 315 + layout.A);
  buildLabels();
  buildButtons();
  deathLayer = std::make_unique<DeathLayer>(this, run, layout);

  // The dialog gets a root node of its own, so one visibility switch opens or closes it whole. At
  // z 20 it lies above the buttons (5) and the character (10).
  auto* turuPowerRoot = addChild(engine::Node::create(), kGameTextZ);
  turuPowerRoot->setName("taruPowerDialog");
  turuPowerLayer = std::make_unique<TuruPowerLayer>(turuPowerRoot, this, run);
  turuPowerLayer->hide();
}

void GameScene::buildLabels() {
  const float cx = Game::SCREEN_CENTER.x;
  const float top = Game::SCREEN_SIZE.height;
  const float A = layout.A;
  // The number is anchored at its right edge, so "9" and "10" both end at cx - 30 and further
  // digits grow away from the suffix.
  dayNumber = addNamedText(*this, "dayNumber", "1", 36, engine::Color3B::BLACK, kRightMiddle, {cx - 30, top - 140});
  daySuffix = addNamedText(*this, "daySuffix", LocalizedString("TEXT_DAY_SUFFIX", ""), 36, engine::Color3B::BLACK,
                           kCentre, {cx + 20, top - 140});
  // The name exists twice at the same spot, in size 62 and in size 38. chosenNameLabel picks one
  // by the width of the large one, so both must carry the same text.
  foodNameLarge =
      addNamedText(*this, "foodName", "", 62, engine::Color3B::BLACK, kLeftMiddle, {cx - 288, top - 460 + A});
  foodNameSmall =
      addNamedText(*this, "foodNameSmall", "", 38, engine::Color3B::BLACK, kLeftMiddle, {cx - 288, top - 460 + A});
  riskCaption = addNamedText(*this, "riskCaption", LocalizedString("TEXT_RISK", ""), 24, engine::Color3B::BLACK,
                             kLeftMiddle, {cx + 50, top - 460 + A});
  // Right-anchored, so "5%" and "100%" end at the same edge and longer values grow toward the
  // caption.
  riskValue =
      addNamedText(*this, "riskValue", "0%", 62, engine::Color3B::BLACK, kRightMiddle, {cx + 290, top - 460 + A});
  stomachCaption = addNamedText(*this, "stomachCaption", LocalizedString("TEXT_STOMACH", ""), 28,
                                engine::Color3B::BLACK, kCentre, {cx - 170, top - 500 + A});
  stomachValue =
      addNamedText(*this, "stomachValue", "0", 48, engine::Color3B::BLACK, kCentre, {cx - 170, top - 540 + A});
  staminaCaption = addNamedText(*this, "staminaCaption", LocalizedString("TEXT_STAMINA", ""), 28,
                                engine::Color3B::BLACK, kCentre, {cx + 150, top - 500 + A});
  staminaValue =
      addNamedText(*this, "staminaValue", "0", 48, engine::Color3B::BLACK, kCentre, {cx + 150, top - 540 + A});
  stomachChange =
      addNamedText(*this, "stomachChange", "", 36, engine::Color3B::BLACK, kCentre, {cx - 170, top - 583 + A});
  staminaChange =
      addNamedText(*this, "staminaChange", "", 36, engine::Color3B::BLACK, kCentre, {cx + 150, top - 583 + A});
  // This row is almost the food name's (455 against 460 below the top), so the names have to be
  // transparent when the headline shows.
  headline = addNamedText(*this, "headline", "", 55, engine::Color3B::BLACK, kCentre, {cx, top - 455 + A});
  resultText = addNamedText(*this, "resultText", "", 36, engine::Color3B::BLACK, kCentre, {cx, top - 655 + A});
  // The comment moves by I1 and the warning by I0 instead of A: on a short screen they rise by 50
  // and 60, while the rows above rise by 40.
  comment = addNamedText(*this, "comment", "", 36, engine::Color3B::BLACK, kCentre, {cx, top - 615 + layout.I1});
  centreInWidth(comment, kCommentWidth);
  warning = addNamedText(*this, "warning", "", 30, engine::Color3B::RED, kCentre, {cx, top - 683 + layout.I0});
  dayLine = addNamedText(*this, "dayLine", "", 30, engine::Color3B::BLACK, kCentre, {cx, top - 623 + A});
  deathHeadline = addNamedText(*this, "deathHeadline", LocalizedString("TEXT_DIED", ""), 60, engine::Color3B::WHITE,
                               kCentre, {cx, top - 505 + A});
  centreInWidth(deathHeadline, kDeathHeadlineWidth);
}

// Buttons used together share a menu, because the sequences fade in and enable whole menus.
void GameScene::buildButtons() {
  const float cx = Game::SCREEN_CENTER.x;
  const float top = Game::SCREEN_SIZE.height;
  // On a short phone the eat row is at top - 705 (845 less 140) and the power button at top - 810.
  // On a tall phone T gives top - 765 and top - 900.
  const float eatY = top - 845 + layout.B + layout.K + layout.T;
  const float taruY = top - 980 + layout.C + layout.K + layout.T;

  auto home = makeGameButton("home", "btn_header_home.png", "btn_header_home.png", {cx - 314, top},
                             [this] { homeBtnCallback(); });
  home->setAnchorPoint({0, 1});
  const char* soundPicture = soundSwitchPicture(AudioManager::getInstance()->getAudio());
  auto sound = makeGameButton("sound", soundPicture, soundPicture, {cx + 314, top}, [this] { mySoundBtnCallback(); });
  sound->setAnchorPoint({1, 1});
  // A plain pointer, good only as long as the item lives; the item itself goes to the menu on the
  // next line.
  soundItem = sound.get();
  addChild(makeGameMenu({home, sound}), GameSceneZ::kHeader);

  eatMenu =
      addChild(makeGameMenu({makeGameButton("eat", localizedName("btn_eat_off.png"), localizedName("btn_eat_on.png"),
                                            {cx - 130, eatY}, [this] { eatBtnCallback(); }),
                             makeGameButton("dontEat", localizedName("btn_dont_eat_off.png"),
                                            localizedName("btn_dont_eat_on.png"), {cx + 130, eatY},
                                            [this] { notEatBtnCallback(); })}),
               GameSceneZ::kButton);
  turuPowerMenu = addChild(
      makeGameMenu({makeGameButton("taruPower", localizedName("turupwr_off.png"), localizedName("turupwr_on.png"),
                                   {cx, taruY}, [this] { turuPowerBtnCallback(); })}),
      GameSceneZ::kButton);
  // Lies exactly where the power button is. playTransitionAnimation brings in one of the two,
  // depending on whether the count covers the cost.
  turuPowerNone = addNamedSprite(*this, "taruPowerNone", localizedName("turupwr_none.png"), kCentre, {cx, taruY},
                                 GameSceneZ::kButton);
  turuPowerCount =
      addNamedText(*this, "taruPowerCount", "0", 30, engine::Color3B::BLACK, kCentre, {cx + 183, taruY - 1});
  // Uses D and K but not T, so this button is at top - 740 on a short phone and at top - 840 on a
  // tall one.
  nextDayMenu = addChild(
      makeGameMenu({makeGameButton("nextDay", localizedName("btn_next_off.png"), localizedName("btn_next_on.png"),
                                   {cx, top - 840 + layout.D + layout.K}, [this] { nextDayBtnCallback(); })}),
      GameSceneZ::kButton);
}
