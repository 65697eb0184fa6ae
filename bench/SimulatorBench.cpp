// Simulated days per second on one core: whole runs of the shipped catalogue played back to back by the
// balance simulator, with every rule, draw and collection write of the real game. Target: 1,000,000 days/s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/FileUtils.h"
#include "tests/kit/TempFolder.h"
#include "tools/sim/SimulatedGame.h"
#include "tools/sim/Simulator.h"
#include "tools/sim/Strategy.h"

namespace {
constexpr int kDayCap = 10000;
constexpr long kSeed = 1;

void SimulatedDays(benchmark::State& state, const char* strategyName) {
  std::string path = kit::sourceDir() + "/assets/data/sample.xml";
  std::optional<std::string> text = engine::FileUtils::readFile(path);
  std::unique_ptr<SimulatedGame> game = text ? SimulatedGame::fromCatalogueText(*text) : nullptr;
  if (!game) return state.SkipWithError(("no catalogue in " + path).c_str());
  Strategy strategy = *Strategy::parse(strategyName);
  Simulator simulator(*game);

  srand48(kSeed);
  double days = 0;
  for (auto _ : state) days += simulator.play(strategy, kDayCap).days;
  state.counters["days"] = benchmark::Counter(days, benchmark::Counter::kAvgIterations);
  state.counters["days/s"] = benchmark::Counter(days, benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(SimulatedDays, always_eat, "always-eat");
BENCHMARK_CAPTURE(SimulatedDays, never_eat, "never-eat");
BENCHMARK_CAPTURE(SimulatedDays, below_30, "below:30");
}  // namespace
