/*
 * Draws a cause with lrand48() modulo 3; the returned reference changes with the next draw.
 */
#include "rules/FoodInfo.h"

#include <cstdlib>

const std::string& FoodInfo::getRandomCauseOfDeathString() {
  int n = static_cast<int>(static_cast<unsigned long>(lrand48()) % kCauseCount);
  deathCause = causesOfDeath[n];
  deathImage = deathImages[n];
  deathCauseIndex = n;
  return deathCause;
}
