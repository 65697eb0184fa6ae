// What the game screen shows of a day and how it moves: the labels of the day's state and the four timed
// sequences (day transition, result, nothing found, and the death, which the death screen continues). The
// elements come in as TimedShow.h says; all times count from the start of the sequence.
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/action/Move.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "frame/Game.h"
#include "rules/FoodInfo.h"
#include "rules/FoodManager.h"
#include "rules/Player.h"
#include "scenes/common/FoodPictureNumber.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneColors.h"
#include "scenes/game/TimedShow.h"
#include "services/AssetFiles.h"
#include "services/AudioManager.h"
#include "services/LocaleManager.h"
#include "services/LocalizedName.h"
#include "services/TemplateText.h"

namespace {
// Measured on the large label: a name wider than this is shown with the small one.
constexpr float kFoodNameMaxWidth = 300;
constexpr float kFoodFadeSeconds = 0.5f;
// The day's elements come in from top priority to last: picture from 0, name and risk at 1, vitals
// at 1.5, comment and warning at 2, buttons at 2.5 seconds. Keep the buttons last, as their
// arrival ends the sequence.
constexpr float kNameShowsAt = 1.0f;
constexpr float kVitalsShowAt = 1.5f;
constexpr float kCommentShowsAt = 2.0f;
constexpr float kButtonsShowAt = 2.5f;
constexpr float kResultShowsAt = 0.5f;
constexpr float kChangeShowsAt = 1.0f;
constexpr float kNextDayShowsAt = 1.5f;
// On death the character slides during the first second, the headline appears halfway through it,
// and the cause fades in from 1 to 1.5 seconds.
constexpr float kDeathHeadlineShowsAt = 0.5f;
constexpr float kCharacterSlideSeconds = 1.0f;
constexpr float kCauseFadesInAt = 1.0f;
constexpr float kCauseFadeSeconds = 0.5f;
// The warning shows when not eating today would starve.
constexpr int kEmptyStomachStarvingStamina = 80;
constexpr int kStarvingStamina = 40;
// The picture of the wanderer by the stomach, and the two variants of the drawn ones.
constexpr int kStarvingStomach = 30;
constexpr int kHungryStomach = 60;
constexpr int kFullStomach = 100;
constexpr int kPictureVariants = 2;
// The paper's width inside its margins: a longer headline is drawn smaller to stay on it.
constexpr float kHeadlineWidth = 570;

// Changes opacity alone: the nodes keep their text, place and running actions, so a fade already
// under way can still bring one back.
void setTransparent(std::initializer_list<engine::Node*> nodes) {
  for (engine::Node* node : nodes) node->setOpacity(0);
}

// Alpha stays at 255 because the sequences hide and show labels through the node's opacity, which
// is separate from the text colour.
void setTextColour(engine::Label* label, const engine::Color3B& color) {
  label->setTextColor(engine::Color4B(color, 255));
}

// A change of a vital: "+5", "-40". The catalogue has foods that take from a vital, shown with their sign.
std::string signedChange(int value) { return value < 0 ? formatted("-%i", -value) : formatted("+%i", value); }

// Has to run after each change of the headline's text, as the scale belongs to the text measured.
// A width of 600 gives 570 / 600 = 0.95; a text that fits sets the scale back to 1.
void fitHeadline(engine::Label* headline) {
  const float width = headline->getContentSize().width;
  headline->setScale(width > kHeadlineWidth ? kHeadlineWidth / width : 1.0f);
}

// A stomach of 61 to 100 gives the single picture human_1. Otherwise 0 to 30 is kind 4, 31 to 60
// kind 3 and above 100 kind 2, each with variant 1 or 2 drawn at random: 45 gives human_3_1 or
// human_3_2, and may differ from call to call.
std::string characterPicture(int stomach) {
  if (stomach > kHungryStomach && stomach <= kFullStomach) return localizedName("human_1.png");
  int variant = static_cast<int>(lrand48() % kPictureVariants) + 1;
  int kind = stomach <= kStarvingStomach ? 4 : stomach <= kHungryStomach ? 3 : 2;
  return localizedName(formatted("human_%d_%d.png", kind, variant));
}
}  // namespace

// The limits belong to the lower band: 50 is still red, 51 and 100 are black, 101 is green.
engine::Color3B GameScene::getStringColor(int value) {
  if (value <= 50) return engine::Color3B::RED;
  if (value <= 100) return engine::Color3B::BLACK;
  return kVitalGreen;
}

// Reads the large label even while it is transparent, so it is right only after updateFoodLabel
// has set the current name. A width of exactly 300 keeps the large one.
engine::Label* GameScene::chosenNameLabel() const {
  return foodNameLarge->getContentSize().width > kFoodNameMaxWidth ? foodNameSmall : foodNameLarge;
}

// The label not chosen always gets 0, so passing 0 hides both. `chosen` must be within 0 to 255,
// or the cast wraps it.
void GameScene::setNameLabelsOpacity(int chosen) {
  engine::Label* shown = chosenNameLabel();
  foodNameLarge->setOpacity(shown == foodNameLarge ? static_cast<std::uint8_t>(chosen) : 0);
  foodNameSmall->setOpacity(shown == foodNameSmall ? static_cast<std::uint8_t>(chosen) : 0);
}

// Refreshes texts, colours and the food picture but no opacity, so it can run while the labels are
// hidden. Without a current food, the name, risk, comment and picture keep what they had. The
// comment and day line are drawn anew on each call and may change between two calls.
void GameScene::updateFoodLabel() {
  dayNumber->setString(fillTemplate(LocalizedString("TEXT_DAY_NUMBER", ""), {static_cast<long long>(run.day)}));
  if (const FoodInfo* food = run.currentFood) {
    foodPicture->setSpriteFrame("food" + foodPictureNumber(food->arrayNumber, food->Id) + ".png");
    foodNameLarge->setString(food->name);
    foodNameSmall->setString(food->name);
    riskValue->setString(formatted("%i%%", food->currentRisk));
    comment->setString(foodManager->getRandomRiskText(food->currentRisk));
  }
  stomachValue->setString(formatted("%i", player->stomach));
  setTextColour(stomachValue, getStringColor(player->stomach));
  staminaValue->setString(formatted("%i", player->stamina));
  setTextColour(staminaValue, getStringColor(player->stamina));
  // Captions share their value's colour while the player lives and turn white on death; the values
  // keep the colour of their number.
  setTextColour(stomachCaption, player->isDead ? engine::Color3B::WHITE : getStringColor(player->stomach));
  setTextColour(staminaCaption, player->isDead ? engine::Color3B::WHITE : getStringColor(player->stamina));
  // The text is set whether or not there is danger; playTransitionAnimation decides if it is seen.
  warning->setString(foodManager->gameText);
  dayLine->setString(foodManager->getRandomEatDoneString(0));
}

// Clears the day's content but leaves the day number, its suffix, the header, paper and character.
// The menus are disabled as well, because opacity and enabled state are set separately.
void GameScene::hideAllContent() {
  setTransparent({foodPicture, foodNameLarge, foodNameSmall, riskCaption, riskValue, stomachCaption, stomachValue,
                  staminaCaption, staminaValue, stomachChange, staminaChange, comment, warning, dayLine, deathHeadline,
                  headline, resultText, turuPowerCount, turuPowerNone});
  for (engine::Menu* menu : {eatMenu, turuPowerMenu, nextDayMenu}) {
    menu->setOpacity(0);
    menu->setEnabled(false);
  }
  deathLayer->hide();
}

// Needs the labels filled in beforehand, since it sets only the power count itself. isBusy goes up
// here and is not lowered here; the sequence ends in showDaysAnimationEnd.
void GameScene::playTransitionAnimation() {
  turuPowerCount->setString(formatted("%i", player->getAnotherFoodCount()));
  isBusy = true;
  paper->setSpriteFrame("bg_paper_normal.png");
  character->setSpriteFrame(characterPicture(player->stomach));

  fadeInAt(foodPicture, 0, kFoodFadeSeconds);
  // Both sizes are cleared first: yesterday's name may have used the other label, which would
  // otherwise stay under today's.
  setNameLabelsOpacity(0);
  engine::Label* name = chosenNameLabel();
  showAt(name, kNameShowsAt);
  showAt(riskCaption, kNameShowsAt);
  showAt(riskValue, kNameShowsAt);
  for (engine::Node* vital : {staminaCaption, staminaValue, stomachCaption, stomachValue}) {
    showAt(vital, kVitalsShowAt);
  }
  showAt(comment, kCommentShowsAt);
  // With an empty stomach a stamina of 80 warns and 81 does not; with anything in the stomach the
  // limit is 40.
  bool wouldStarve =
      player->stomach == 0 ? player->stamina <= kEmptyStomachStarvingStamina : player->stamina <= kStarvingStamina;
  if (wouldStarve) {
    showAt(warning, kCommentShowsAt);
  } else {
    warning->setOpacity(0);
  }
  // showDeathLook paints these labels white, so a new day has to set them back to black.
  for (engine::Label* label : {dayNumber, daySuffix, name, riskCaption, riskValue})
    setTextColour(label, engine::Color3B::BLACK);
  setTextColour(stomachCaption, getStringColor(player->stomach));
  setTextColour(staminaCaption, getStringColor(player->stamina));

  showAt(eatMenu, kButtonsShowAt, [this] { showDaysAnimationEnd(); });
  bool available = player->getAnotherFoodCount() >= Player::kTaruPowerCost;
  setTaruPowerButtonAvailable(available);
  // The cast gives both branches a common type, as a menu pointer and a sprite pointer have none
  // that the conditional could pick.
  showAt(available ? static_cast<engine::Node*>(turuPowerMenu) : turuPowerNone, kButtonsShowAt);
  // Comes after setTaruPowerButtonAvailable so that the menu is disabled while it waits to appear,
  // whatever that call did.
  turuPowerMenu->setEnabled(false);
  showAt(turuPowerCount, kButtonsShowAt);
}

// With `eaten` true, run.currentFood must not be null, as it is dereferenced. The caller's change
// to the player shows only after a second, when updateFoodLabel rewrites the values.
void GameScene::playEatResultAnimation(bool eaten) {
  isBusy = true;
  setTransparent({foodNameLarge, foodNameSmall, riskCaption, riskValue});
  if (eaten) {
    const FoodInfo& food = *run.currentFood;
    setTextColour(stomachChange, kGainGreen);
    setTextColour(staminaChange, kGainGreen);
    stomachChange->setString(signedChange(food.stomach));
    staminaChange->setString(signedChange(food.stamina));
    resultText->setString(foodManager->getRandomEatDoneString(FoodManager::getType(food.eatTxt)));
    headline->setString(LocalizedString("TEXT_ATE", ""));
  } else {
    setTextColour(stomachChange, engine::Color3B::RED);
    setTextColour(staminaChange, engine::Color3B::RED);
    stomachChange->setString(signedChange(-Player::kNotEatingDrain));
    // The stamina drain follows the run's stomachWasEmpty flag, not the stomach's present value;
    // the stomach's own drain is the same in both cases.
    staminaChange->setString(
        signedChange(run.stomachWasEmpty ? -Player::kNotEatingEmptyStomachDrain : -Player::kNotEatingDrain));
    resultText->setString(foodManager->getStatusText(player->stomach));
    headline->setString(LocalizedString("TEXT_LEFT", ""));
  }
  fitHeadline(headline);
  resultText->setPositionX(Game::SCREEN_CENTER.x);
  foodPicture->setOpacity(255);
  setTransparent({stomachCaption, stomachValue, staminaCaption, staminaValue});

  for (engine::Label* label : {headline, resultText, stomachCaption, stomachValue, staminaCaption, staminaValue}) {
    showAt(label, kResultShowsAt);
  }
  // The values keep the morning's numbers until the stomach's change shows.
  showAt(stomachChange, kChangeShowsAt, [this] { updateFoodLabel(); });
  showAt(staminaChange, kChangeShowsAt);
  // The last element in, so its callback marks the end of the sequence.
  showAt(nextDayMenu, kNextDayShowsAt, [this] { eatSuccessAnimationEnd(); });
}

// findNothing() settles the day: false leads straight to the death, true to the result sequence
// with some of its texts replaced.
void GameScene::playNoFoodTransitionAnimation() {
  isBusy = true;
  hideAllContent();
  const std::string drain = signedChange(-Player::kNothingFoundDrain);
  stomachChange->setString(drain);
  staminaChange->setString(drain);
  setTextColour(stomachChange, engine::Color3B::RED);
  setTextColour(staminaChange, engine::Color3B::RED);
  if (!run.findNothing()) {
    hideAllContent();
    die();
    return;
  }
  playSound(kSurvivedHungrySound);
  // The day plays as a day of not eating, with its own headline and drains, and the wanderer looks as the
  // drained stomach makes him.
  character->setSpriteFrame(characterPicture(player->stomach));
  // This call writes the texts of a refused meal, so the lines below must come after it. The
  // labels are still transparent then, and the first text shows half a second later.
  playEatResultAnimation(false);
  resultText->setString(foodManager->getStatusText(player->stomach));
  headline->setString(LocalizedString("TEXT_NOTHING_FOUND", ""));
  // The scale was worked out for the other headline and has to be fitted again to this one.
  fitHeadline(headline);
  resultText->setPositionX(Game::SCREEN_CENTER.x);
  // Puts back the drain of a day without a find. updateFoodLabel, which runs when the change
  // shows, leaves these two labels alone.
  stomachChange->setString(drain);
  staminaChange->setString(drain);
  foodPicture->setOpacity(255);
  turuPowerMenu->setEnabled(false);
}

// Sets the look without timing: apart from the day and the food picture, texts are coloured while
// transparent and left for later steps to bring in. The vitals' numbers are rewritten here and
// keep their red, black or green.
void GameScene::showDeathLook() {
  background->setSpriteFrame("bg_die.png");
  paper->setSpriteFrame("bg_paper_dead.png");
  eatMenu->setEnabled(false);
  turuPowerMenu->setEnabled(false);

  setTextColour(dayNumber, engine::Color3B::WHITE);
  setTextColour(daySuffix, engine::Color3B::WHITE);
  foodPicture->setOpacity(255);
  setNameLabelsOpacity(0);
  // Only the label whose size fits the name is coloured, so the name must already be set.
  setTextColour(chosenNameLabel(), engine::Color3B::WHITE);
  for (engine::Label* caption : {riskCaption, riskValue, staminaCaption, stomachCaption}) {
    caption->setOpacity(0);
    setTextColour(caption, engine::Color3B::WHITE);
  }
  staminaValue->setString(formatted("%i", player->stamina));
  setTextColour(staminaValue, getStringColor(player->stamina));
  staminaValue->setOpacity(0);
  stomachValue->setString(formatted("%i", player->stomach));
  setTextColour(stomachValue, getStringColor(player->stomach));
  stomachValue->setOpacity(0);
  setTextColour(comment, engine::Color3B::WHITE);
}

// Sound is stopped first, or the death sound would be cut off too. updateFoodLabel must precede
// the animation, because it may put a random risk text in the comment, which the animation then
// replaces with the cause of death.
void GameScene::die() {
  AudioManager::getInstance()->stopAll();
  playSound(kDeathSound);
  Game::getInstance()->showInterstitial();
  updateFoodLabel();
  playEatDieAnimation();
}

void GameScene::playEatDieAnimation() {
  isBusy = true;
  showDeathLook();
  comment->setString(LocalizedString("TEXT_CAUSE_PREFIX", "") +
                     (player->isStarved ? run.starvedReason : run.deathDescription));
  // Follows the text, because the comment has a fixed width and its height depends on how many
  // lines the cause takes.
  deathLayer->keepAboveRanking(*comment);

  // Picture 0 falls back to 1, giving death_01.png; 7 gives death_07.png.
  character->setSpriteFrame(formatted("death_%02d.png", run.deathPicture == 0 ? 1 : run.deathPicture));
  const float restX = Game::SCREEN_CENTER.x;
  // Starts one screen width to the right of its resting place: with a width of 640 and a centre of
  // 320 it slides from 960 to 320.
  character->setPositionX(Game::SCREEN_SIZE.width + restX);
  character->runAction(engine::MoveTo::create(kCharacterSlideSeconds, {restX, character->getPositionY()}));
  showAt(deathHeadline, kDeathHeadlineShowsAt);
  fadeInAt(comment, kCauseFadesInAt, kCauseFadeSeconds);
  deathLayer->show();
}
