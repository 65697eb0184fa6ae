/*
 * Plays a run day by day: each day ends in finding nothing, eating or leaving, and each of these
 * tells whether the player is still alive.
 */
#include "tools/sim/Simulator.h"

#include "rules/FoodInfo.h"
#include "tools/sim/SimulatedGame.h"
#include "tools/sim/Strategy.h"

Simulator::Simulator(SimulatedGame& game) : game_(game), run_(game.foods(), game.player(), game.collections()) {}

RunOutcome Simulator::play(const Strategy& strategy, int dayCap) {
  run_.start();
  for (;;) {
    bool alive;
    if (run_.isNothingFoundDay()) {
      alive = run_.findNothing();
    } else if (strategy.eats(*run_.currentFood)) {
      alive = run_.eat();
    } else {
      alive = run_.leave();
    }
    if (!alive) {
      bool starved = game_.player().isStarved;
      return {run_.day, true, starved, starved ? nullptr : run_.currentFood, run_.earnedTaruPower};
    }
    // Checked after the day is played, so the player can still die on the cap day itself.
    if (run_.day >= dayCap) return {run_.day, false, false, nullptr, run_.earnedTaruPower};
    run_.nextDay();
  }
}
