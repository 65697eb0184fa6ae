/*
 * Applies one day's outcome to the player's stamina and stomach and keeps the taru power count.
 * Eating either kills at once or adds the food's values up to the cap; days without eating drain
 * both vitals, no lower than 0, and then let stamina decide survival.
 */
#include "rules/Player.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Saturating.h"
#include "rules/FoodInfo.h"

Player::Player(int anotherFoodCount, int movieTimer, int movieTimerDay)
    : anotherFoodCount(anotherFoodCount), movieTimer(movieTimer), movieTimerDay(movieTimerDay) {}

void Player::reset() {
  stamina = kStartStamina;
  stomach = kStartStomach;
  isStarved = false;
  isDead = false;
}

bool Player::eatFood(const FoodInfo& food) {
  // The roll is 0 to 99, so a risk of 30 kills on 0 to 29, and 100 or more always kills.
  if (lrand48() % kRiskRollValues < food.currentRisk) {
    stamina = 0;
    stomach = 0;
    isDead = true;
    isStarved = false;
    return false;
  }
  // No lower bound here: a food that takes a vital below 0 only kills at the next day's check.
  stomach = std::min(saturatingAdd(stomach, food.stomach), kVitalCap);
  stamina = std::min(saturatingAdd(stamina, food.stamina), kVitalCap);
  return true;
}

// From 100 stamina and 50 stomach, days left uneaten give 60 and 10, then 20 and 0, then
// starvation.
bool Player::notEatFood() {
  // The drain depends on the stomach before this day's change.
  int drain = stomach == 0 ? kNotEatingEmptyStomachDrain : kNotEatingDrain;
  stamina = std::max(saturatingAdd(stamina, -drain), 0);
  stomach = std::max(saturatingAdd(stomach, -kNotEatingDrain), 0);
  return staysAlive();
}

bool Player::noFood() {
  stamina = std::max(saturatingAdd(stamina, -kNothingFoundDrain), 0);
  stomach = std::max(saturatingAdd(stomach, -kNothingFoundDrain), 0);
  return staysAlive();
}

bool Player::useAnotherFoodCount() {
  if (anotherFoodCount < kTaruPowerCost) return false;
  anotherFoodCount -= kTaruPowerCost;
  return true;
}

void Player::addAnotherFoodCount(int amount) { anotherFoodCount = saturatingAdd(anotherFoodCount, amount); }

bool Player::staysAlive() {
  if (stamina > 0) return true;
  isDead = true;
  isStarved = true;
  return false;
}
