// The game screen over the real game (kit::GameKit). With SDL's software renderer at 640 × 960, a frame in its
// busiest moment, half-way through the fade of a day's transition: goal at most 1.5 times a frame of the
// busiest page of the art gallery, drawn the same way (the counter "vs busiest gallery page"). With the null
// renderer, whole runs played headless frame by frame, eating every day until the wanderer dies and playing the
// death screen to its buttons: goal at least 20,000 frames a second (the counter "frames/s").
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/BusiestGalleryPage.h"
#include "bench/SplashSheetsLoad.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "frame/Game.h"
#include "rules/Player.h"
#include "scenes/game/GameScene.h"
#include "tests/kit/GameKit.h"

namespace {

// The food picture fades in over the transition's first half second.
constexpr int kFramesToMidFade = 15;
constexpr double kDeathScreenSeconds = 2.0;

GameScene& runningGameScreen() {
  for (const auto& child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
    if (auto* screen = dynamic_cast<GameScene*>(child.get())) return *screen;
  }
  std::abort();
}

void BM_GameScreenMidFadeInSoftware(benchmark::State& state) {
  kit::GameKit kit;
  // Frames of no time: the screen stays where the fade is half-way.
  measureAgainstBusiestGalleryPage(
      state,
      [&] {
        kit.run(GameScene::scene());
        for (int frame = 1; frame < kFramesToMidFade; ++frame) kit.step();
      },
      0.0f);
}
BENCHMARK(BM_GameScreenMidFadeInSoftware)->Unit(benchmark::kMillisecond)->Repetitions(3);

// One run: every day's transition and result played to its end, the food eaten, until death.
long playOneRun(kit::GameKit& kit) {
  long frames = 0;
  auto until = [&](auto done) {
    while (!done()) {
      kit.step();
      ++frames;
    }
  };
  engine::Director* director = engine::Director::getInstance();
  if (director->getRunningScene()) {
    director->replaceScene(GameScene::scene());
    kit.step();
  } else {
    kit.run(GameScene::scene());
  }
  ++frames;
  GameScene& screen = runningGameScreen();
  Player& player = *Game::getInstance()->getPlayer();
  while (!player.isDead) {
    until([&] { return !screen.getIsBusy(); });
    if (!screen.getRun().isNothingFoundDay()) screen.eatBtnCallback();
    until([&] { return !screen.getIsBusy(); });
    if (!player.isDead) screen.nextDayBtnCallback();
  }
  for (double t = 0; t < kDeathScreenSeconds; t += kit::Kit::kFrameSeconds) {
    kit.step();
    ++frames;
  }
  return frames;
}

void BM_WholeRunsWithTheNullRenderer(benchmark::State& state) {
  kit::GameKit kit;
  engine::setLogMuted(true);
  if (!loadSplashSheets(SheetPixels::NotRequired)) {
    state.SkipWithError("the sheets in assets/artworks did not load; run the asset generator (tools/art)");
    return;
  }
  long frames = 0;
  for (auto _ : state) frames += playOneRun(kit);
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  forgetSplashSheets();
  engine::setLogMuted(false);
}
BENCHMARK(BM_WholeRunsWithTheNullRenderer)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace
