#pragma once

#include <functional>
#include <optional>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Menu;
class Node;
class Sprite;
}  // namespace engine
class Collection;
class FoodInfo;
class Player;

// The collection tab's card of one eaten food: its picture, name, counts and causes of death, and the switch
// that keeps the food out of the daily draw for a price in taru power (switching it back on pays the price
// back). The two confirmation dialogs are modal and sit on the screen itself, above the paper.
class FoodCard : public engine::Layer {
 public:
  // Taru power for switching off a food of each price class.
  static constexpr int kPriceClassOne = 50;
  static constexpr int kPriceClassTwo = 70;
  static constexpr int kPriceClassThreeAndFour = 60;
  static constexpr int kPriceClassFiveAndSix = 80;
  static constexpr const char* kUnseenCause = "????????";

  // The price of a food's class; nothing for a class without one.
  static std::optional<int> switchOffPrice(int foodCategory);

  // A hidden card of `size` whose dialogs go onto `screen`. `onClose` runs for the back button, `onCountChanged`
  // after the taru power count changed.
  static engine::RefPtr<FoodCard> create(const engine::Size& size, engine::Node& screen, Player& player,
                                         std::function<void()> onClose, std::function<void()> onCountChanged);

  FoodCard(engine::Node& screen, Player& player, std::function<void()> onClose, std::function<void()> onCountChanged);
  bool init() override;

  // Fills the card for food `foodIndex` of category `categoryIndex` and its collection entry (which it keeps
  // until the next open).
  void open(int categoryIndex, int foodIndex, const FoodInfo& food, Collection& collection, bool cheatMode);
  // Writes the taru power count into both dialogs.
  void showCount(int count);
  // The card is closing: the switch-off dialog's OK is put away.
  void hideSwitchOffOk();

  int getCloseCost() const { return closeCost_; }
  int getSelectedCategory() const { return selectedCategory_; }
  int getSelectedFood() const { return selectedFood_; }

  void toggleNoEatBtnCallback();
  void noEatConfirmBtnCallback(int, int);
  void noEatConfirmCancelBtnCallback();
  void toggleEatBtnCallback();
  void eatConfirmBtnCallback(int, int);
  void eatConfirmCancelBtnCallback();

 private:
  void buildDetails();
  void buildSwitchedOnGroup();
  void buildSwitchedOffGroup();
  void buildSwitchOffDialog();
  void buildSwitchOnDialog();
  void showCauses(const FoodInfo& food, const Collection& collection, bool cheatMode);
  void showSwitchedOff(bool off);
  // Changes the count by `countChange` and stores it together with the collection's switch, so a kill leaves
  // both or neither.
  void storeSwitch(int countChange, bool noEat);
  engine::Label* labelByTag(int tag) const;

  engine::Node& screen_;
  Player& player_;
  std::function<void()> onClose_;
  std::function<void()> onCountChanged_;
  Collection* collection_ = nullptr;
  int selectedCategory_ = 0;
  int selectedFood_ = 0;
  int closeCost_ = 0;

  engine::Sprite* picture_ = nullptr;
  engine::Node* switchedOnGroup_ = nullptr;
  engine::Label* groupPrice_ = nullptr;
  engine::Node* switchedOffGroup_ = nullptr;
  engine::Node* switchOffDialog_ = nullptr;
  engine::Label* switchOffPrice_ = nullptr;
  engine::Label* switchOffCount_ = nullptr;
  engine::Menu* switchOffCancelMenu_ = nullptr;
  engine::Menu* switchOffOkMenu_ = nullptr;
  engine::Sprite* greyedOk_ = nullptr;
  engine::Node* switchOnDialog_ = nullptr;
  engine::Label* switchOnCount_ = nullptr;
  engine::Menu* switchOnMenu_ = nullptr;
  engine::Menu* switchOnBlocker_ = nullptr;
};
