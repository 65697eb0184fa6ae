#pragma once

#include "rules/SurvivalRun.h"

class FoodInfo;
class SimulatedGame;
class Strategy;

// How one simulated run ended.
struct RunOutcome {
  int days;
  // False when the run was stopped alive at the day cap.
  bool died;
  bool starved;
  // The food that killed; null for starvation or a stopped run.
  const FoodInfo* killer;
  int earnedTaruPower;
};

// Plays whole runs against the game's own rules, back to back as one player would: the collection and the
// taru power count carry over from run to run.
class Simulator {
 public:
  explicit Simulator(SimulatedGame& game);

  // One run from day 1 until death, or until the day cap (a run that only eats safe food never ends).
  RunOutcome play(const Strategy& strategy, int dayCap);

 private:
  // While the strategy would leave the day's food and the player can pay, buys the strategy's help.
  void spendTaruPower(const Strategy& strategy);

  SimulatedGame& game_;
  SurvivalRun run_;
};
