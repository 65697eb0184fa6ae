/*
 * Turns incidence words into draw weights and picks a cause of death at random, keeping its paired
 * picture and index alongside.
 */
#include "rules/FoodInfo.h"

#include <cstdlib>

int FoodInfo::weightOfIncidence(std::string_view incidence) {
  if (incidence == "high") return 3;
  if (incidence == "low") return 1;
  return 2;
}

const std::string& FoodInfo::getRandomCauseOfDeathString() {
  int n = static_cast<int>(static_cast<unsigned long>(lrand48()) % kCauseCount);
  deathCause = causesOfDeath[n];
  deathImage = deathImages[n];
  deathCauseIndex = n;
  return deathCause;
}
