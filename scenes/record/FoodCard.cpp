#include "scenes/record/FoodCard.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/StoreTransaction.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "frame/Game.h"
#include "rules/Collection.h"
#include "rules/FoodInfo.h"
#include "rules/Player.h"
#include "scenes/common/Buttons.h"
#include "scenes/common/Dialogs.h"
#include "scenes/common/FoodPictureNumber.h"
#include "scenes/common/Labels.h"
#include "scenes/common/PlacedNodes.h"
#include "services/AssetFiles.h"
#include "services/AudioManager.h"
#include "services/Formatted.h"
#include "services/LocaleManager.h"
#include "services/LocalizedName.h"

namespace {

// These tags are how open() and showCauses() find the card's nodes again, so they have to stay
// distinct among the card's children.
constexpr int kPictureTag = 100;
constexpr int kNameTag = 101;
constexpr int kEatenTag = 102;
// The card's lines keep this far from the paper's sides, inside its torn margin.
constexpr float kCardMargin = 40;
constexpr int kDiedTag = 103;
constexpr int kFirstCauseTitleTag = 104;
// Each cause takes two tags, title then text, so three causes fill 104 to 109: the last text is
// 104 + 2 * 2 + 1 = 109. Another cause would need this value raised and would run into the price
// tags that follow.
constexpr int kLastCauseTag = 109;
constexpr int kGroupPriceTag = 110;
constexpr int kDialogPriceTag = 111;

constexpr float kNameFontSize = 46.0f;
constexpr float kLineFontSize = 28.0f;
constexpr float kCauseFontSize = 22.0f;
constexpr float kPriceFontSize = 22.0f;
constexpr float kDialogTextFontSize = 28.0f;
constexpr float kDialogExplanationFontSize = 26.0f;
constexpr float kDialogCountFontSize = 30.0f;
constexpr int kGroupZ = 3;
// Above the card's own layers, because the dialogs are added to the screen's node, where they
// compete with the screen's other children.
constexpr int kDialogZ = 50;

void playSound(const char* sound) { AudioManager::getInstance()->playSfx(sound); }

// The title over the card's cause n (0 to 2).
std::string causeTitle(int n) { return LocaleManager::getInstance()->getString("TEXT_CARD_CAUSES", {n}, ""); }

}  // namespace

// Classes 3 and 4 share a price, as do 5 and 6. A class outside 1 to 6 gives no value, which
// open() has to handle.
std::optional<int> FoodCard::switchOffPrice(int foodCategory) {
  switch (foodCategory) {
    case 1:
      return kPriceClassOne;
    case 2:
      return kPriceClassTwo;
    case 3:
    case 4:
      return kPriceClassThreeAndFour;
    case 5:
    case 6:
      return kPriceClassFiveAndSix;
    default:
      return std::nullopt;
  }
}

// The order of the steps matters. The size comes first because buildDetails() computes its
// positions from it. buildSwitchedOffGroup() places its stamp by the eaten count that
// buildDetails() added, and buildSwitchOnDialog() ends by hiding both groups, so these must exist
// by then. The card starts hidden, and open() does not show it, so that is up to the owner.
engine::RefPtr<FoodCard> FoodCard::create(const engine::Size& size, engine::Node& screen, Player& player,
                                          std::function<void()> onClose, std::function<void()> onCountChanged) {
  auto card = engine::createNode<FoodCard>(screen, player, std::move(onClose), std::move(onCountChanged));
  card->setContentSize(size);
  card->buildDetails();
  card->buildSwitchedOnGroup();
  card->buildSwitchOffDialog();
  card->buildSwitchedOffGroup();
  card->buildSwitchOnDialog();
  card->setVisible(false);
  return card;
}

// The screen and the player are kept as references, so both have to outlive the card.
FoodCard::FoodCard(engine::Node& screen, Player& player, std::function<void()> onClose,
                   std::function<void()> onCountChanged)
    : screen_(screen), player_(player), onClose_(std::move(onClose)), onCountChanged_(std::move(onCountChanged)) {}

bool FoodCard::init() { return engine::Layer::init(); }

void FoodCard::buildDetails() {
  float width = getContentSize().width;
  float height = getContentSize().height;
  picture_ = addChild(makePicture("food01_001.png", {width / 2, height + 30}, {0.5f, 1.0f}), 0, kPictureTag);

  engine::Vec2 namePosition = picture_->getPosition() - engine::Vec2(0, picture_->getContentSize().height + 28);
  addChild(makeGameLabel("ごはん", kNameFontSize, engine::Color3B::BLACK, {0.5f, 0.5f}, namePosition), 0, kNameTag);

  engine::Vec2 eatenPosition(kCardMargin, namePosition.y - 38);
  addChild(makeGameLabel(LocalizedString("TEXT_CARD_EATEN", ""), kLineFontSize, engine::Color3B::BLACK, {0, 0.5f},
                         eatenPosition));
  // Anchored at its right edge, so the number grows to the left and its last digit stays at the
  // margin whatever its length.
  addChild(makeGameLabel("9999999", kLineFontSize, engine::Color3B::BLACK, {1, 0.5f},
                         {width - kCardMargin, eatenPosition.y}),
           0, kEatenTag);
  engine::Vec2 diedPosition = eatenPosition - engine::Vec2(0, 35);
  addChild(makeGameLabel(LocalizedString("TEXT_CARD_DIED", ""), kLineFontSize, engine::Color3B::BLACK, {0, 0.5f},
                         diedPosition));
  addChild(
      makeGameLabel("9999999", kLineFontSize, engine::Color3B::BLACK, {1, 0.5f}, {width - kCardMargin, diedPosition.y}),
      0, kDiedTag);

  // Title and text of each cause, one under the other: 104 "死因1", 105 its text, 106 "死因2", and so on.
  engine::Vec2 position = diedPosition - engine::Vec2(0, 40);
  // Lines are 35 apart, beginning 40 below the died line: the first title is at -40 and its text
  // at -75, the second pair at -110 and -145, the third at -180 and -215. The step before a title
  // is skipped for n = 0 because the start position already is the first title's.
  for (int n = 0; n < Collection::kCauseCount; ++n) {
    if (n > 0) position.y -= 35;
    addChild(makeGameLabel(causeTitle(n), kLineFontSize, engine::Color3B::BLACK, {0, 0.5f}, position), 0,
             kFirstCauseTitleTag + 2 * n);
    position.y -= 35;
    addChild(makeGameLabel("あいうえお順", kCauseFontSize, engine::Color3B::BLACK, {0, 0.5f}, position), 0,
             kFirstCauseTitleTag + 2 * n + 1);
  }

  auto back = engine::Button::create(localizedName("btn_back_off.png"), localizedName("btn_back_on.png"), "",
                                     engine::TextureKind::SpriteFrame);
  back->setName("record.card.back");
  back->setAnchorPoint({1, 0});
  back->setPosition({width - 30, 5});
  // The card does not hide itself here; closing is left to the owner's callback, which may be
  // empty.
  back->setClickEventListener([this](engine::Widget*) {
    if (onClose_) onClose_();
  });
  addChild(back);
}

// Button and price sit in one layer, so showSwitchedOff() can swap them for the other group with a
// single visibility change.
void FoodCard::buildSwitchedOnGroup() {
  auto group = engine::Layer::create();
  group->setAnchorPoint({0, 0});
  group->setPosition({0, 0});
  auto button = engine::Button::create(localizedName("btn_no_show_off.png"), localizedName("btn_no_show_on.png"), "",
                                       engine::TextureKind::SpriteFrame);
  button->setName("record.card.switchOff");
  button->setAnchorPoint({0, 0});
  button->setPosition({30, 5});
  button->setClickEventListener([this](engine::Widget*) { toggleNoEatBtnCallback(); });
  group->addChild(button);
  group->addChild(
      makeGameLabel(LocalizedString("TEXT_CARD_PRICE", ""), kPriceFontSize, engine::Color3B::RED, {0, 0.5f}, {50, 98}));
  groupPrice_ = group->addChild(makeGameLabel("%i", kPriceFontSize, engine::Color3B::RED, {0, 0.5f}, {215, 98}), 0,
                                kGroupPriceTag);
  switchedOnGroup_ = addChild(group, kGroupZ);
}

void FoodCard::buildSwitchedOffGroup() {
  auto group = engine::Layer::create();
  group->setAnchorPoint({0, 0});
  group->setPosition({0, 0});
  auto button = engine::Button::create(localizedName("btn_show_off.png"), localizedName("btn_show_on.png"), "",
                                       engine::TextureKind::SpriteFrame);
  button->setName("record.card.switchOn");
  button->setAnchorPoint({0, 0});
  button->setPosition({30, 5});
  button->setClickEventListener([this](engine::Widget*) { toggleEatBtnCallback(); });
  group->addChild(button);
  // Placed relative to the eaten count, 270 above it and anchored at its upper right corner, so it
  // follows when that line is moved. This lookup needs the label to have been added already.
  auto stamp = makePicture(localizedName("no_show_sign_.png"),
                           getChildByTag(kEatenTag)->getPosition() + engine::Vec2(0, 270), {1, 1});
  stamp->setName("record.card.stamp");
  group->addChild(stamp);
  switchedOffGroup_ = addChild(group, kGroupZ);
}

void FoodCard::buildSwitchOffDialog() {
  engine::Vec2 c = Game::SCREEN_CENTER;
  auto dialog = makeContainer();
  dialog->setName("record.switchOffDialog");
  dialog->addChild(makeBackdrop(), 2);
  dialog->addChild(makePicture(localizedName("turupwr_bg.png"), c), 3);
  dialog->addChild(makeGameLabel(LocalizedString("TEXT_SWITCH_OFF_QUESTION", ""), kDialogTextFontSize,
                                 engine::Color3B::BLACK, {0.5f, 0.5f}, c + engine::Vec2(50, 90)),
                   4);
  // The spaces keep room for the price drawn over them.
  dialog->addChild(makeGameLabel(LocalizedString("TEXT_SWITCH_OFF_EXPLANATION", ""), kDialogExplanationFontSize,
                                 engine::Color3B::BLACK, {0.5f, 0.5f}, c + engine::Vec2(0, 10)),
                   4);
  switchOffPrice_ = dialog->addChild(
      makeGameLabel("%i", kDialogExplanationFontSize, engine::Color3B::RED, {0.5f, 0.5f}, c + engine::Vec2(-24, 23)), 4,
      kDialogPriceTag);
  dialog->addChild(makeTapSwallower(), 4);
  dialog->addChild(makePicture("turupwr_bg_point.png", c + engine::Vec2(165, 145)), 4);
  // Shows the count as it is when the card is built. Later changes reach the label through
  // showCount().
  switchOffCount_ = dialog->addChild(makeGameLabel(formatted("%i", player_.anotherFoodCount), kDialogCountFontSize,
                                                   engine::Color3B::BLACK, {0.5f, 0.5f}, c + engine::Vec2(183, 145)),
                                     4);
  switchOffCancelMenu_ =
      dialog->addChild(makeGameMenu({makeGameButton("record.switchOff.cancel", localizedName("btn_cancel_off.png"),
                                                    localizedName("btn_cancel_on.png"), c + engine::Vec2(0, -180),
                                                    [this] { noEatConfirmCancelBtnCallback(); })}),
                       4);
  // The selection is read when the button is pressed, not when it is built, so one dialog serves
  // whichever food was opened last.
  switchOffOkMenu_ = dialog->addChild(
      makeGameMenu({makeGameButton("record.switchOff.ok", localizedName("turupwr_eff3_off.png"),
                                   localizedName("turupwr_eff3_on.png"), c + engine::Vec2(0, -70),
                                   [this] { noEatConfirmBtnCallback(selectedCategory_, selectedFood_); })}),
      4);
  switchOffDialog_ = screen_.addChild(dialog, kDialogZ);
  engine::logDebug("noEatConfirmNode:%f %f", switchOffDialog_->getPositionX(), switchOffDialog_->getPositionY());

  // The greyed OK stands in front of the real one when there is too little taru power; it lives outside the
  // dialog and is only ever faded in and out.
  auto overlay = makeContainer();
  auto greyed = makePicture(localizedName("turupwr_eff3_none.png"), c + engine::Vec2(0, -70));
  greyed->setName("record.switchOff.greyedOk");
  greyed->setOpacity(0);
  greyedOk_ = overlay->addChild(greyed, 6);
  screen_.addChild(overlay, kDialogZ);

  switchOffDialog_->setVisible(false);
  switchOffCancelMenu_->setVisible(false);
}

// Unlike the switch-off dialog it has no greyed OK, since switching on costs nothing and needs no
// check of the count.
void FoodCard::buildSwitchOnDialog() {
  engine::Vec2 c = Game::SCREEN_CENTER;
  auto dialog = makeContainer();
  dialog->setName("record.switchOnDialog");
  dialog->addChild(makePicture(localizedName("turupwr_bg.png"), c), kDialogZ);
  dialog->addChild(makeGameLabel(LocalizedString("TEXT_SWITCH_ON_QUESTION", ""), kDialogTextFontSize,
                                 engine::Color3B::BLACK, {0.5f, 0.5f}, c + engine::Vec2(50, 90)),
                   kDialogZ);
  dialog->addChild(makeGameLabel(LocalizedString("TEXT_SWITCH_ON_EXPLANATION", ""), kDialogExplanationFontSize,
                                 engine::Color3B::BLACK, {0.5f, 0.5f}, c + engine::Vec2(0, 10)),
                   kDialogZ);
  dialog->addChild(makePicture("turupwr_bg_point.png", c + engine::Vec2(165, 145)), kDialogZ);
  switchOnCount_ = dialog->addChild(makeGameLabel(formatted("%i", player_.anotherFoodCount), kDialogCountFontSize,
                                                  engine::Color3B::BLACK, {0.5f, 0.5f}, c + engine::Vec2(195, 145)),
                                    kDialogZ);

  auto menu = makeGameMenu(
      {makeGameButton("record.switchOn.cancel", localizedName("btn_cancel_off.png"), localizedName("btn_cancel_on.png"),
                      c + engine::Vec2(0, -180), [this] { eatConfirmCancelBtnCallback(); }),
       makeGameButton("record.switchOn.ok", localizedName("btn_show_off.png"), localizedName("btn_show_on.png"),
                      c + engine::Vec2(0, -70), [this] { eatConfirmBtnCallback(selectedCategory_, selectedFood_); })});
  switchOnMenu_ = dialog->addChild(menu, kDialogZ);
  // At z 30 the blocker lies below the rest of the dialog, which is at kDialogZ, so the dialog's
  // own buttons stay above it.
  switchOnBlocker_ = dialog->addChild(makeTapSwallower(), 30);
  switchOnDialog_ = screen_.addChild(dialog, kDialogZ);

  switchOnDialog_->setVisible(false);
  switchOnBlocker_->setEnabled(false);
  switchOnMenu_->setEnabled(false);
  // Both groups stay hidden until open() knows the food's state and showSwitchedOff() picks one of
  // them.
  switchedOnGroup_->setVisible(false);
  switchedOffGroup_->setVisible(false);
}

// The cast is not checked, so the tag has to be one given to a label of the card itself.
// kPictureTag belongs to the picture, and the price labels lie inside other nodes, which is why
// those are kept as pointers.
engine::Label* FoodCard::labelByTag(int tag) const { return static_cast<engine::Label*>(getChildByTag(tag)); }

// Refills the card for another food. The collection is kept by pointer for a later switch, so it
// has to stay alive while the card can be used; the food is read here and not kept.
void FoodCard::open(int categoryIndex, int foodIndex, const FoodInfo& food, Collection& collection, bool cheatMode) {
  selectedCategory_ = categoryIndex;
  selectedFood_ = foodIndex;
  collection_ = &collection;

  // The indexes count from 0 and the picture numbers from 1, so category 0, food 0 asks for the
  // picture of category 1, food 1.
  picture_->setSpriteFrame("food" + foodPictureNumber(categoryIndex + 1, foodIndex + 1) + ".png");
  labelByTag(kNameTag)->setString(food.name);
  labelByTag(kEatenTag)->setString(formatted("%d", collection.getEat()));
  labelByTag(kDiedTag)->setString(formatted("%d", collection.getDeath()));
  showSwitchedOff(collection.toggledNoEat());

  // A class without a price of its own keeps the price of the card opened before.
  if (std::optional<int> price = switchOffPrice(food.foodCategory)) closeCost_ = *price;
  // Padded to two characters, so a price of 5 becomes " 5" and takes up the same number of
  // characters as 10.
  groupPrice_->setString(formatted("%2d", closeCost_));
  switchOffPrice_->setString(formatted("%2d", closeCost_));

  showCauses(food, collection, cheatMode);
}

void FoodCard::showCauses(const FoodInfo& food, const Collection& collection, bool cheatMode) {
  // A first death image of 0 marks a food that has no causes of death.
  bool hasCauses = food.deathImages[0] != 0;
  labelByTag(kFirstCauseTitleTag)->setString(hasCauses ? causeTitle(0) : LocalizedString("TEXT_CARD_NO_CAUSES", ""));
  // Starts at 105 because the first title, 104, stays visible and carries the "no causes" text. It
  // runs for foods with causes too, since the labels may still be hidden from the food opened
  // before.
  for (int tag = kFirstCauseTitleTag + 1; tag <= kLastCauseTag; ++tag) getChildByTag(tag)->setVisible(hasCauses);
  if (!hasCauses) return;
  for (int n = 0; n < Collection::kCauseCount; ++n) {
    bool seen = collection.isUnlockDeathCause(n) || cheatMode;
    // Cause n's text has the tag 104 + 2n + 1, so n = 1 writes to 107. A cause not yet unlocked
    // shows kUnseenCause, unless cheat mode reveals it.
    labelByTag(kFirstCauseTitleTag + 2 * n + 1)->setString(seen ? food.causesOfDeath[n] : kUnseenCause);
  }
}

void FoodCard::showSwitchedOff(bool off) {
  switchedOffGroup_->setVisible(off);
  switchedOnGroup_->setVisible(!off);
}

// Keeps both dialogs at the same number. The card does not call this after a switch of its own, so
// the owner has to pass the new count in when onCountChanged_ tells it.
void FoodCard::showCount(int count) {
  switchOffCount_->setString(formatted("%i", count));
  switchOnCount_->setString(formatted("%i", count));
}

void FoodCard::hideSwitchOffOk() { switchOffOkMenu_->setVisible(false); }

void FoodCard::toggleNoEatBtnCallback() {
  playSound(kButtonSound);
  // A count equal to the price is enough: with a price of 10, a count of 10 offers the real OK and
  // 9 the greyed one. Both stand at the same place, so exactly one of them is shown.
  bool affordable = player_.anotherFoodCount >= closeCost_;
  showMenu(switchOffOkMenu_, affordable);
  greyedOk_->setOpacity(affordable ? 0 : 255);
  switchOffDialog_->setVisible(true);
  showMenu(switchOffCancelMenu_, true);
}

// The two arguments are unused; the switch applies to the collection that open() stored. The count
// is not compared with the price again here, so this relies on toggleNoEatBtnCallback() having
// offered OK just when the count covers it.
void FoodCard::noEatConfirmBtnCallback(int, int) {
  playSound(kConfirmSound);
  // The mark is optional, so it is checked apart from the collection.
  if (collection_ && collection_->noEatMark) collection_->noEatMark->setVisible(true);
  storeSwitch(-closeCost_, true);
  // Called after storeSwitch(), so an owner that reads the player's count gets the reduced one.
  if (onCountChanged_) onCountChanged_();
  switchOffDialog_->setVisible(false);
  showMenu(switchOffCancelMenu_, false);
  showSwitchedOff(true);
}

void FoodCard::noEatConfirmCancelBtnCallback() {
  playSound(kCancelSound);
  showMenu(switchOffOkMenu_, false);
  // The greyed OK is not a child of the dialog, so hiding the dialog would leave it standing on
  // the screen.
  greyedOk_->setOpacity(0);
  switchOffDialog_->setVisible(false);
  showMenu(switchOffCancelMenu_, false);
}

void FoodCard::toggleEatBtnCallback() {
  playSound(kButtonSound);
  showMenu(switchOnBlocker_, true);
  switchOnDialog_->setVisible(true);
  showMenu(switchOnMenu_, true);
}

// The reverse of noEatConfirmBtnCallback(). With a price of 10, a count of 25 falls to 15 when the
// food is switched off and returns to 25 here.
void FoodCard::eatConfirmBtnCallback(int, int) {
  playSound(kConfirmSound);
  if (collection_ && collection_->noEatMark) collection_->noEatMark->setVisible(false);
  // Switching on pays the price back.
  storeSwitch(closeCost_, false);
  if (onCountChanged_) onCountChanged_();
  switchOnDialog_->setVisible(false);
  showMenu(switchOnMenu_, false);
  showSwitchedOff(false);
}

// Leaves the count, the collection and the shown group as they were.
void FoodCard::eatConfirmCancelBtnCallback() {
  playSound(kCancelSound);
  switchOnDialog_->setVisible(false);
  showMenu(switchOnMenu_, false);
}

void FoodCard::storeSwitch(int countChange, bool noEat) {
  // Lives until the method returns, so the saved count and the food's switch are written under the
  // same transaction. Moving either write out of this scope would separate the price from what it
  // paid for.
  engine::StoreTransaction transaction;
  player_.addAnotherFoodCount(countChange);
  // Saves the total rather than the change, so it has to come after the count was updated.
  Game::saveAnotherFoodCount(player_.anotherFoodCount);
  if (collection_) collection_->setNoEat(noEat);
}
