// The idle module's costs. The big number's add, multiply and both text forms are timed beside a plain
// 64-bit add in the same run: the counter x_int64_add says how many plain adds one operation costs, which
// is what the 32 digit groups cost. The idle model's frame update is timed with all ten items owned, its
// save every five seconds of play included.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "idle/Rerevari.h"
#include "idle/RerevariNumber.h"
#include "idle/RerevariKeys.h"
#include "services/DataManager.h"
#include "services/Settings.h"
#include "tests/kit/TempFolder.h"

namespace {
constexpr int kOwnedLevel = 50;
constexpr float kFrameSeconds = 1.0f / 60.0f;

using Clock = std::chrono::steady_clock;

// Nanoseconds per iteration of PlainInt64Add, which runs first; 0 when it was filtered out.
double plainAddNanoseconds = 0.0;

// Runs one operation per iteration and reports its cost in plain adds of the same run.
template <typename Operation>
double timedAgainstPlainAdd(benchmark::State& state, Operation operation) {
  const Clock::time_point start = Clock::now();
  for (auto _ : state) operation();
  const double each = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  if (plainAddNanoseconds > 0.0) state.counters["x_int64_add"] = each / plainAddNanoseconds;
  return each;
}

RerevariNumber numberOf(const std::string& digits) {
  RerevariNumber number;
  number = digits;
  return number;
}

const std::string kThirtyDigits = "123456789012345678901234567890";

void PlainInt64Add(benchmark::State& state) {
  int64_t sum = 0;
  int64_t step = 1234567;
  plainAddNanoseconds = 0.0;
  plainAddNanoseconds = timedAgainstPlainAdd(state, [&] {
    benchmark::DoNotOptimize(step);
    sum += step;
    benchmark::DoNotOptimize(sum);
  });
}

void NumberAdd(benchmark::State& state) {
  RerevariNumber::setUnitType(UnitSeparatorType(state.range(0)));
  RerevariNumber sum = numberOf(kThirtyDigits);
  const RerevariNumber step = numberOf(kThirtyDigits);
  timedAgainstPlainAdd(state, [&] {
    sum += step;
    benchmark::DoNotOptimize(sum);
  });
}

void NumberMultiply(benchmark::State& state) {
  RerevariNumber::setUnitType(UnitSeparatorType(state.range(0)));
  const RerevariNumber number = numberOf(kThirtyDigits);
  timedAgainstPlainAdd(state, [&] {
    RerevariNumber product = number * 1.5f;
    benchmark::DoNotOptimize(product);
  });
}

void NumberToString(benchmark::State& state) {
  RerevariNumber::setUnitType(UnitSeparatorType(state.range(0)));
  const RerevariNumber number = numberOf(kThirtyDigits);
  timedAgainstPlainAdd(state, [&] { benchmark::DoNotOptimize(number.toString()); });
}

void NumberToStringWithUnit(benchmark::State& state) {
  RerevariNumber::setUnitType(UnitSeparatorType(state.range(0)));
  const RerevariNumber number = numberOf(kThirtyDigits);
  timedAgainstPlainAdd(state, [&] { benchmark::DoNotOptimize(number.toStringWithUnit(3)); });
}

// range(0): 0 groups of three digits, 1 groups of four.
BENCHMARK(PlainInt64Add);
BENCHMARK(NumberAdd)->Arg(UnitSeparatorThousand)->Arg(UnitSeparatorMyriad);
BENCHMARK(NumberMultiply)->Arg(UnitSeparatorThousand)->Arg(UnitSeparatorMyriad);
BENCHMARK(NumberToString)->Arg(UnitSeparatorThousand)->Arg(UnitSeparatorMyriad);
BENCHMARK(NumberToStringWithUnit)->Arg(UnitSeparatorThousand)->Arg(UnitSeparatorMyriad);

void IdleModelFrame(benchmark::State& state) {
  engine::setLogMuted(true);
  kit::TempFolder folder;
  engine::FileUtils::getInstance()->setAssetsRoot(kit::sourceDir() + "/assets");
  engine::FileUtils::getInstance()->setWritablePath(folder.path());
  Settings::getInstance()->reload();
  engine::KeyValueStore::openShared(folder.file("store.sqlite"));
  DataManager::destroyInstance();
  for (int i = 0; i < Rerevari::kItemCount; ++i) {
    DataManager::getInstance()->saveData(rerevari_keys::itemLevel(i), kOwnedLevel, true);
  }
  {
    Rerevari model;
    model.init();
    if (model.getTotalProduceRate() <= 0) state.SkipWithError("the shipped balance produced nothing");
    for (auto _ : state) model.process(kFrameSeconds);
    state.counters["score"] = static_cast<double>(model.getScore());
  }
  DataManager::destroyInstance();
  engine::KeyValueStore::closeShared();
}

BENCHMARK(IdleModelFrame);
}  // namespace
