#include "rules/SurvivalRun.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Saturating.h"
#include "rules/CollectionManager.h"
#include "rules/FoodManager.h"
#include "rules/Player.h"

namespace {
// The game screen turns an entry into its collection entry by its 1-based numbers.
Collection* collectionOf(CollectionManager& collections, const FoodInfo& food) {
  return collections.getCollection(food.arrayNumber - 1, food.Id - 1);
}
}  // namespace

SurvivalRun::SurvivalRun(FoodManager& foods, Player& player, CollectionManager& collections)
    : foods_(foods), player_(player), collections_(collections) {}

void SurvivalRun::start() {
  day = 1;
  player_.reset();
  earnedTaruPower = 0;
  stomachWasEmpty = false;
  deathReason.clear();
  deathDescription.clear();
  deathPicture = 0;
  drawDay();
}

void SurvivalRun::nextDay() {
  ++day;
  drawDay();
}

void SurvivalRun::drawDay() {
  currentFood = foods_.getRandomFood(day, FoodManager::kAnyCategory);
  drawAlternatives();
}

void SurvivalRun::drawAlternatives() {
  leftFood = foods_.getRandomFood(day, FoodManager::kAnyCategory);
  rightFood = foods_.getRandomFood(day, FoodManager::kAnyCategory);
}

int SurvivalRun::lowerRisk() {
  if (!player_.useAnotherFoodCount()) return 0;
  return static_cast<int>(lrand48() % kRiskReductionSteps) * kRiskReductionStep + kRiskReductionStep;
}

void SurvivalRun::applyRiskReduction(int reduction) {
  if (currentFood) currentFood->currentRisk = std::max(saturatingAdd(currentFood->currentRisk, -reduction), 0);
}

bool SurvivalRun::takeAnotherFood() { return player_.useAnotherFoodCount(); }

void SurvivalRun::takeAlternative(Side side) { currentFood = side == Side::kLeft ? leftFood : rightFood; }

bool SurvivalRun::isNothingFoundDay() const {
  // A catalogue without a nothing-found entry draws nothing on such a day; it plays as one all the same.
  return !currentFood || currentFood->daysToAppeared == FoodManager::kNothingFoundDay;
}

bool SurvivalRun::eat() {
  if (!currentFood) return findNothing();
  stomachWasEmpty = player_.stomach == 0;
  bool survived = player_.eatFood(*currentFood);
  if (survived) {
    earnedTaruPower = saturatingAdd(earnedTaruPower, currentFood->turupowerpoint);
  } else {
    die();
  }
  if (Collection* collection = collectionOf(collections_, *currentFood)) collection->recordEaten();
  return survived;
}

bool SurvivalRun::leave() {
  stomachWasEmpty = player_.stomach == 0;
  if (player_.notEatFood()) return true;
  die();
  return false;
}

bool SurvivalRun::findNothing() {
  stomachWasEmpty = player_.stomach == 0;
  if (player_.noFood()) return true;
  die();
  return false;
}

void SurvivalRun::die() {
  player_.addAnotherFoodCount(earnedTaruPower);
  if (player_.isStarved) {
    deathReason = starvedReason;
    deathDescription = kStarvedDescription;
  } else {
    // Drawing the cause also picks the food's death picture.
    deathReason = currentFood->name;
    deathDescription = currentFood->getRandomCauseOfDeathString();
  }
  // Starvation has the default picture; the day's entry may still hold one from an earlier death by it.
  deathPicture = player_.isStarved || !currentFood ? 0 : currentFood->deathImage;
  if (!player_.isStarved) {
    if (Collection* collection = collectionOf(collections_, *currentFood)) {
      collection->recordDeath(currentFood->getDeadCauseIndex());
    }
  }
}
