#pragma once

#include <array>
#include <string>

// One food of the catalogue: what the data file says about it, and the working values of the day it is drawn.
// Screens and the day flow read and set the members directly; the catalogue owns every entry.
class FoodInfo {
 public:
  static constexpr int kCauseCount = 3;

  // Picks one of the three causes of death at random and remembers it with its picture and position.
  const std::string& getRandomCauseOfDeathString();
  int getDeadCauseIndex() const { return deathCauseIndex; }

  int arrayNumber = 0;  // 1-based number of the FoodArray the entry came from
  int Id = 0;           // 1-based position in its category
  std::string name;
  int foodCategory = 0;  // price class for switching the food off
  int risk = 0;
  int riskRange = 0;
  int currentRisk = 0;  // rolled by the draw, lowered by taru power
  int stomach = 0;
  int stamina = 0;
  std::string incidence;
  int daysToAppeared = 0;
  std::string eatTxt;  // letter naming the group of after-eating texts
  std::array<std::string, kCauseCount> causesOfDeath;
  std::array<int, kCauseCount> deathImages{};  // paired with causesOfDeath by position; 0 is the default picture
  int turupowerpoint = 0;
  int costToClose = 0;

  std::string deathCause;
  int deathImage = 0;
  int deathCauseIndex = 0;
};
