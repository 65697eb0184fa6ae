#include "tools/sim/Simulator.h"

#include "rules/FoodInfo.h"
#include "tools/sim/SimulatedGame.h"
#include "tools/sim/Strategy.h"

Simulator::Simulator(SimulatedGame& game) : game_(game), run_(game.foods(), game.player(), game.collections()) {}

void Simulator::spendTaruPower(const Strategy& strategy) {
  if (strategy.help() == Strategy::Help::kNone) return;
  while (!strategy.eats(*run_.currentFood)) {
    if (strategy.help() == Strategy::Help::kLowerRisk) {
      int reduction = run_.lowerRisk();
      if (reduction == 0) return;
      run_.applyRiskReduction(reduction);
    } else {
      if (!run_.takeAnotherFood()) return;
      // The silhouettes tell nothing of the risk: the left one is as good a guess as the right.
      run_.takeAlternative(SurvivalRun::Side::kLeft);
      run_.drawAlternatives();
    }
  }
}

RunOutcome Simulator::play(const Strategy& strategy, int dayCap) {
  run_.start();
  for (;;) {
    bool alive;
    if (run_.isNothingFoundDay()) {
      alive = run_.findNothing();
    } else {
      // A day with a food to offer has alternatives to offer too: the taken one is never null.
      spendTaruPower(strategy);
      alive = strategy.eats(*run_.currentFood) ? run_.eat() : run_.leave();
    }
    if (!alive) {
      bool starved = game_.player().isStarved;
      return {run_.day, true, starved, starved ? nullptr : run_.currentFood, run_.earnedTaruPower};
    }
    if (run_.day >= dayCap) return {run_.day, false, false, nullptr, run_.earnedTaruPower};
    run_.nextDay();
  }
}
