#pragma once

#include <array>
#include <string>
#include <string_view>

// One food of the catalogue: what the data file says about it, and the working values of the day it is drawn.
// Screens and the day flow read and set the members directly; the catalogue owns every entry.
class FoodInfo {
 public:
  static constexpr int kCauseCount = 3;

  // Places in the draw for an incidence word: "high" 3, "low" 1, any other word 2.
  static int weightOfIncidence(std::string_view incidence);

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
  // How many places the food takes in the day's draw, read from incidence once at load (see weightOfIncidence).
  int drawWeight = 2;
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
