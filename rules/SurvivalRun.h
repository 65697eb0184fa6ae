#pragma once

#include <string>

class CollectionManager;
class FoodInfo;
class FoodManager;
class Player;

// One run of the game from day 1 to death, without its screen: the day counter, the day's food and its two
// alternatives, and what eating, leaving and nothing-found days do to the player, the collection and the taru
// power earned in the run. The game screen plays its presentation around these steps; the balance simulator
// plays them back to back.
class SurvivalRun {
 public:
  // Lowering the risk takes off one of kRiskReductionSteps multiples of kRiskReductionStep, from
  // kRiskReductionStep up: 10, 20, ... 80.
  static constexpr int kRiskReductionSteps = 8;
  static constexpr int kRiskReductionStep = 10;
  enum class Side { kLeft, kRight };

  // The book of runs' entry for a death by hunger; starvedReason is the one the run writes, this text unless
  // the screen gives the game language's own.
  static constexpr char kStarvedReason[] = "餓死した";
  static constexpr char kStarvedDescription[] = " ";

  // Links, not owned: the game context keeps all three for the life of the process.
  SurvivalRun(FoodManager& foods, Player& player, CollectionManager& collections);

  // Day 1 of a new run: the player starts afresh, nothing is earned yet, and the day's three foods are drawn.
  void start();
  // The next day and its three draws: the day's food, then the left and the right alternative.
  void nextDay();
  // Draws the two alternatives anew for the current day.
  void drawAlternatives();

  // The two helps taru power buys, Player::kTaruPowerCost each; a help the player cannot pay for changes
  // nothing and draws nothing.
  // Lowering the risk: pays and draws the reduction (0 when the player cannot pay); applyRiskReduction then
  // takes it off the day's food's current risk, not below 0. The screen shows the reduction in between.
  int lowerRisk();
  void applyRiskReduction(int reduction);
  // Another food: pays (false when the player cannot); takeAlternative then makes one of the two alternatives
  // the day's food, with the risk it was drawn with, and drawAlternatives draws two new ones.
  bool takeAnotherFood();
  void takeAlternative(Side side);

  // A day whose draw found nothing plays without a choice, through findNothing().
  bool isNothingFoundDay() const;

  // Each returns true while the player lives. On a death the run's taru power is credited to the player and
  // the death's reason, description and picture are set.
  // Eating records the food in the collection whether the player survives or not (after the death, if any).
  // Eating needs the day's food: call it only when currentFood is set. A day without one (a catalogue with
  // nothing for the day) has nothing to eat, so eat() then plays it as findNothing() does.
  bool eat();
  bool leave();
  bool findNothing();

  int day = 0;
  FoodInfo* currentFood = nullptr;
  std::string starvedReason = kStarvedReason;
  FoodInfo* leftFood = nullptr;
  FoodInfo* rightFood = nullptr;
  // Whether the stomach was empty just before the day's outcome; the screen shows the drain by it.
  bool stomachWasEmpty = false;
  // The turupowerpoint of every food eaten and survived this run.
  int earnedTaruPower = 0;

  // Set by a death: the run's entry for the book of runs, less its date and days.
  std::string deathReason;
  std::string deathDescription;
  int deathPicture = 0;

 private:
  void drawDay();
  void die();

  FoodManager& foods_;
  Player& player_;
  CollectionManager& collections_;
};
