#pragma once

#include "engine/base/RefPtr.h"

namespace engine {
class Label;
class Menu;
class MenuItemImage;
class Node;
class Sprite;
}  // namespace engine
class GameScene;
class Player;
class SurvivalRun;

// The taru power dialog of the game screen: Taru offers two helps at 10 taru power each, lowering the
// day's food's risk by a random 10 to 80, or two other foods shown as silhouettes to take instead. It builds
// its nodes under a root node of the game screen, has the run pay for a help, and carries out its choices
// through the screen's hooks.
//
// States: closed -> show() greeting with the two helps and cancel -> first help: risk lowered, waiting for
// OK -> closed; or second help: two silhouettes -> left or right -> closed; or cancel -> closed.
class TuruPowerLayer {
 public:
  static constexpr int kNothingChosen = 0;
  static constexpr int kLowerRisk = 1;
  static constexpr int kAnotherFood = 2;
  // Builds the layout under `rootNode`; the game screen then calls hide(). The run pays for the helps and
  // draws the reduction; the dialog shows them.
  TuruPowerLayer(engine::Node* rootNode, GameScene* gameLayer, SurvivalRun& run);

  // Opens the dialog in its greeting state.
  void show();
  void hide();

  void sameFoodBtnCallback();
  void otherFoodBtnCallback();
  void cancelBtnCallback();
  void eatLeftBtnCallback();
  void eatRightBtnCallback();
  void okBtnCallback();

  // The silhouettes of the game screen's alternatives: right of getFood(0), left of getFood(1).
  void setChoice();

  int getChoiceMode() const { return choiceMode; }
  int getRiskReduction() const { return riskReduction; }

 private:
  void build();
  // The greeting's panel, texts and count give way to the second panel of a chosen help.
  void leaveGreeting();
  void closeAfterChoice();

  Player* player;
  SurvivalRun& run;
  engine::Node* rootNode;
  GameScene* gameLayer;
  int choiceMode = kNothingChosen;
  int riskReduction = 0;
  engine::MenuItemImage* leftChoiceItem = nullptr;
  engine::MenuItemImage* rightChoiceItem = nullptr;

  engine::Sprite* panel = nullptr;
  engine::Sprite* secondPanel = nullptr;
  engine::Menu* choiceMenu = nullptr;
  engine::Menu* silhouetteMenu = nullptr;
  engine::Menu* okMenu = nullptr;
  engine::Label* greetingText = nullptr;
  engine::Label* offerText = nullptr;
  engine::Label* costText = nullptr;
  engine::Label* countText = nullptr;
  engine::Label* sameFoodText = nullptr;
  engine::Label* riskLoweredText = nullptr;
  engine::Label* reductionText = nullptr;
  engine::Label* otherFoodText = nullptr;
  engine::Label* choosePromptText = nullptr;
};
