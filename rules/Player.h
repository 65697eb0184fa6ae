#pragma once

class FoodInfo;

// The wanderer of the current run: two vitals, the run's outcome and the taru power count that outlives runs.
// The day flow calls the three day operations and reads and sets the members directly.
class Player {
 public:
  static constexpr int kStartStamina = 100;
  static constexpr int kStartStomach = 50;
  static constexpr int kVitalCap = 150;
  static constexpr int kRiskRollValues = 100;
  static constexpr int kNotEatingDrain = 40;
  static constexpr int kNotEatingEmptyStomachDrain = 80;
  static constexpr int kNothingFoundDrain = 20;
  static constexpr int kTaruPowerCost = 10;

  Player(int anotherFoodCount, int movieTimer, int movieTimerDay);

  // Starts a run; the taru power count and the movie timer stay as they are.
  void reset();

  // Rolls the food's current risk; true if the player survives it.
  bool eatFood(const FoodInfo& food);
  // The day's food left uneaten; true if the player is still alive.
  bool notEatFood();
  // A day on which nothing was found; true if the player is still alive.
  bool noFood();

  int getAnotherFoodCount() const { return anotherFoodCount; }
  // Spends one use of taru power if there is enough; false, changing nothing, otherwise.
  bool useAnotherFoodCount();
  // Adds taru power (a run's earnings, a reward, a price paid back; less, a price paid), held at the ends of
  // the range. Every credit of taru power goes through here.
  void addAnotherFoodCount(int amount);

  int stamina = kStartStamina;
  int stomach = kStartStomach;
  // Taru power, the player's spendable resource: the screens call it `turu`, the rules and the store
  // `anotherFood` ("ANOTHER_FOOD_LEFT"); all three name this count.
  int anotherFoodCount;
  int movieTimer;          // minute of the day the record screen's video offer comes back
  int movieTimerDay;       // day of the year belonging to movieTimer
  bool isStarved = false;  // the last death was from hunger, not from a food
  bool isDead = false;

 private:
  // True while stamina is above 0; at 0 the player starves.
  bool staysAlive();
};
