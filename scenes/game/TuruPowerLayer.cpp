/*
 * Runs the power dialog, whose nodes are built once and then switched between a greeting and a
 * result page. show() resets it to the greeting; the two choices act on the run at once, record
 * themselves in choiceMode and move to the second panel. From there the OK button or a silhouette
 * reports to the game scene according to choiceMode and closes the dialog. Cancelling from the
 * greeting calls nothing on the run.
 */
#include "scenes/game/TuruPowerLayer.h"

#include <initializer_list>
#include <string>

#include "engine/platform/StoreTransaction.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "frame/Game.h"
#include "rules/FoodInfo.h"
#include "rules/Player.h"
#include "rules/SurvivalRun.h"
#include "scenes/common/Buttons.h"
#include "scenes/common/Dialogs.h"
#include "scenes/common/FoodPictureNumber.h"
#include "scenes/common/Labels.h"
#include "scenes/game/GameScene.h"
#include "services/AssetFiles.h"
#include "services/AudioManager.h"
#include "services/LocaleManager.h"
#include "services/LocalizedName.h"

namespace {
// Panels lie at 0, menus at 1 and texts at 20, so a text placed over a button or panel stays
// readable.
constexpr int kTextZ = 20;
constexpr int kMenuZ = 1;
// Texts stand on their position: y is the lower edge, so a larger font grows upward.
const engine::Vec2 kBottomCentre(0.5f, 0.0f);

// A food's silhouettes, normal and pressed; no food gives the number 00_000, which no picture has.
void showSilhouette(engine::MenuItemImage* item, const FoodInfo* food) {
  const std::string number = foodPictureNumber(food ? food->arrayNumber : 0, food ? food->Id : 0);
  item->setNormalPicture("turupower/sub_silhouette/food_turu" + number + ".png", engine::TextureKind::SpriteFrame);
  item->setSelectedPicture("turupower/sub_silhouette_on/food_on_turu" + number + ".png",
                           engine::TextureKind::SpriteFrame);
}

void setShown(engine::Node* node, bool shown) { node->setVisible(shown); }

void setAllShown(std::initializer_list<engine::Node*> nodes, bool shown) {
  for (engine::Node* node : nodes) node->setVisible(shown);
}

}  // namespace

// Builds the whole dialog before returning, so hide() and show() can be used right away. The scene
// and root node are kept as plain pointers and must outlive this object.
TuruPowerLayer::TuruPowerLayer(engine::Node* rootNode, GameScene* gameLayer, SurvivalRun& run)
    : player(Game::getInstance()->getPlayer()), run(run), rootNode(rootNode), gameLayer(gameLayer) {
  build();
}

// Nodes of both pages are created together, and those of the second page start hidden. Positions
// are relative to the screen's centre, so the root node has to stay at the origin.
void TuruPowerLayer::build() {
  const float cx = Game::SCREEN_CENTER.x;
  const float cy = Game::SCREEN_CENTER.y;
  auto text = [&](const std::string& content, float size, const engine::Color3B& color, float x, float y) {
    return rootNode->addChild(makeGameLabel(content, size, color, kBottomCentre, {x, y}), kTextZ);
  };

  rootNode->addChild(makeBackdrop(), 0);
  rootNode->addChild(makeTapSwallower(), 0);
  panel = rootNode->addChild(engine::Sprite::createWithSpriteFrameName(localizedName("turupower/turupwr_bg.png")), 0);
  panel->setPosition(cx, cy + 80);
  secondPanel =
      rootNode->addChild(engine::Sprite::createWithSpriteFrameName(localizedName("turupower/turupwr_bg2.png")), 0);
  // Same place as the first panel; leaveGreeting swaps the two.
  secondPanel->setPosition(cx, cy + 80);
  secondPanel->setVisible(false);

  choiceMenu =
      rootNode->addChild(makeGameMenu({makeGameButton("taruLowerRisk", localizedName("turupower/turupwr_eff1_off.png"),
                                                      localizedName("turupower/turupwr_eff1_on.png"), {cx, cy + 65},
                                                      [this] { sameFoodBtnCallback(); }),
                                       makeGameButton("taruOtherFood", localizedName("turupower/turupwr_eff2_off.png"),
                                                      localizedName("turupower/turupwr_eff2_on.png"), {cx, cy - 25},
                                                      [this] { otherFoodBtnCallback(); }),
                                       makeGameButton("taruCancel", localizedName("turupower/btn_cancel_off.png"),
                                                      localizedName("turupower/btn_cancel_on.png"), {cx, cy - 110},
                                                      [this] { cancelBtnCallback(); })}),
                         kMenuZ);
  // Plate and count are children of the choice menu, not of the root, so they belong to the
  // greeting page.
  auto* countPlate =
      choiceMenu->addChild(engine::Sprite::createWithSpriteFrameName("turupower/turupwr_bg_point.png"), kTextZ);
  countPlate->setPosition(cx + 165, cy + 220);
  countText = choiceMenu->addChild(makeGameLabel("0", 30, engine::Color3B::BLACK, engine::Vec2(), {cx + 140, cy + 205}),
                                   kTextZ);
  countText->setName("taruCount");

  greetingText = text(LocalizedString("TEXT_TARU_GREETING", ""), 28, engine::Color3B::BLACK, cx, cy + 175);
  offerText = text(LocalizedString("TEXT_TARU_OFFER", ""), 20, engine::Color3B::BLACK, cx, cy + 120);
  // The cost is a label of its own on the offer's row, so that it alone can be red. Its x has to
  // match the place the offer's wording leaves for it.
  costText = text("10", 20, engine::Color3B::RED, cx - 83, cy + 120);

  // The pictures are left empty because they depend on the foods drawn; setChoice fills them in
  // each time the second choice is taken.
  auto left = makeGameButton("taruLeft", "", "", {cx - 100, cy}, [this] { eatLeftBtnCallback(); });
  auto right = makeGameButton("taruRight", "", "", {cx + 100, cy}, [this] { eatRightBtnCallback(); });
  leftChoiceItem = left.get();
  rightChoiceItem = right.get();
  silhouetteMenu = rootNode->addChild(makeGameMenu({left, right}), kMenuZ);
  showMenu(silhouetteMenu, false);

  okMenu =
      rootNode->addChild(makeGameMenu({makeGameButton("taruOk", "turupower/btn_ok_off.png", "turupower/btn_ok_on.png",
                                                      {cx, cy - 150}, [this] { okBtnCallback(); })}),
                         kMenuZ);
  showMenu(okMenu, false);

  sameFoodText = text(LocalizedString("TEXT_TARU_SAME_FOOD", ""), 28, engine::Color3B::BLACK, cx, cy + 50);
  riskLoweredText = text(LocalizedString("TEXT_TARU_RISK_LOWERED", ""), 28, engine::Color3B::BLACK, cx, cy - 30);
  // sameFoodBtnCallback writes the actual reduction here before it makes the label visible.
  reductionText = text("999%", 62, engine::Color3B::RED, cx + 20, cy - 33);
  reductionText->setName("taruReduction");
  otherFoodText = text(LocalizedString("TEXT_TARU_OTHER_FOOD", ""), 26, engine::Color3B::BLACK, cx + 75, cy + 95);
  choosePromptText = text(LocalizedString("TEXT_TARU_CHOOSE", ""), 22, engine::Color3B::BLACK, cx, cy - 95);
  setAllShown({sameFoodText, riskLoweredText, reductionText, otherFoodText, choosePromptText}, false);
}

// The dialog is reused, so the last visit's mode, panel, texts and menus are all put back. The
// count is read afresh on each opening, and the root is shown last, when the page is complete.
void TuruPowerLayer::show() {
  choiceMode = kNothingChosen;
  countText->setString(std::to_string(player->getAnotherFoodCount()));
  setShown(countText, true);
  setAllShown({panel, greetingText, offerText, costText}, true);
  setAllShown({secondPanel, sameFoodText, riskLoweredText, reductionText, otherFoodText, choosePromptText}, false);
  showMenu(choiceMenu, true);
  showMenu(silhouetteMenu, false);
  showMenu(okMenu, false);
  rootNode->setVisible(true);
}

void TuruPowerLayer::hide() {
  rootNode->setVisible(false);
  showMenu(choiceMenu, false);
  showMenu(silhouetteMenu, false);
}

// The step both choices share: it removes the greeting page and swaps the panels. The caller then
// shows the texts and the menu of its own result.
void TuruPowerLayer::leaveGreeting() {
  setShown(greetingText, false);
  setShown(offerText, false);
  setShown(costText, false);
  showMenu(choiceMenu, false);
  setShown(panel, false);
  setShown(secondPanel, true);
  setShown(countText, false);
}

// The run is changed before updateFoodCountLabel, so the scene's label is refreshed after the
// change. The transaction object lives until the end of the function and so spans both.
void TuruPowerLayer::sameFoodBtnCallback() {
  AudioManager::getInstance()->playSfx(kButtonSound);
  engine::StoreTransaction transaction;
  // Kept in a member because the scene is told the figure only when OK is pressed. A value of 15
  // shows as "15%".
  riskReduction = run.lowerRisk();
  gameLayer->updateFoodCountLabel();
  reductionText->setString(std::to_string(riskReduction) + "%");

  choiceMode = kLowerRisk;
  leaveGreeting();
  setShown(riskLoweredText, true);
  setShown(sameFoodText, true);
  setShown(reductionText, true);
  setShown(choosePromptText, false);
  setShown(otherFoodText, false);
  showMenu(silhouetteMenu, false);
  showMenu(okMenu, true);
}

// Leaves through the silhouettes instead of the OK button. setChoice must come after
// takeAnotherFood, since it reads the foods the player can now choose from.
void TuruPowerLayer::otherFoodBtnCallback() {
  AudioManager::getInstance()->playSfx(kButtonSound);
  engine::StoreTransaction transaction;
  run.takeAnotherFood();
  gameLayer->updateFoodCountLabel();

  choiceMode = kAnotherFood;
  leaveGreeting();
  showMenu(silhouetteMenu, true);
  setShown(choosePromptText, true);
  setShown(otherFoodText, true);
  setChoice();
}

// Only the scene is told; choiceMode is still kNothingChosen from show().
void TuruPowerLayer::cancelBtnCallback() {
  gameLayer->turuCancelBtnCallback();
  rootNode->setVisible(false);
  showMenu(choiceMenu, false);
}

// The scene hears of the choice first and the dialog closes afterwards. With nothing chosen, it
// just closes.
void TuruPowerLayer::okBtnCallback() {
  if (choiceMode == kLowerRisk) {
    gameLayer->turuSameFoodBtnCallback(riskReduction);
  } else if (choiceMode == kAnotherFood) {
    gameLayer->turuAnotherFoodBtnCallback();
  }
  rootNode->setVisible(false);
  showMenu(choiceMenu, false);
  showMenu(okMenu, false);
}

// The two silhouette handlers differ only in the scene callback for another food. Both finish in
// closeAfterChoice, whichever mode was set.
void TuruPowerLayer::eatLeftBtnCallback() {
  if (choiceMode == kLowerRisk) {
    gameLayer->turuSameFoodBtnCallback(riskReduction);
  } else if (choiceMode == kAnotherFood) {
    gameLayer->turuLeftFoodBtnCallback();
  }
  closeAfterChoice();
}

void TuruPowerLayer::eatRightBtnCallback() {
  if (choiceMode == kLowerRisk) {
    gameLayer->turuSameFoodBtnCallback(riskReduction);
  } else if (choiceMode == kAnotherFood) {
    gameLayer->turuRightFoodBtnCallback();
  }
  closeAfterChoice();
}

// Runs after the choice has been reported, so the scene already knows it when randomFood is
// called.
void TuruPowerLayer::closeAfterChoice() {
  gameLayer->randomFood();
  rootNode->setVisible(false);
  showMenu(choiceMenu, false);
  showMenu(silhouetteMenu, false);
}

// Food 0 goes to the right button and food 1 to the left. The scene's left and right callbacks
// have to follow the same order, or the player would get the food of the other silhouette.
void TuruPowerLayer::setChoice() {
  showSilhouette(rightChoiceItem, gameLayer->getFood(0));
  showSilhouette(leftChoiceItem, gameLayer->getFood(1));
}
