// One frame of the record screen's collection tab with every food of the catalogue unlocked, its grid scrolled
// half-way down, over the real game (kit::GameKit). With SDL's software renderer at 640 × 960 the goal is at
// most 1.5 times a frame of the busiest page of the art gallery (the slowest of its pages, drawn the same way):
// the counter "vs busiest gallery page" is that ratio. With the null renderer the goal is a median under
// 0.2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/BusiestGalleryPage.h"
#include "bench/SplashSheetsLoad.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/StoreTransaction.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "frame/Game.h"
#include "rules/CollectionManager.h"
#include "rules/FoodManager.h"
#include "scenes/record/RecordScene.h"
#include "tests/kit/GameKit.h"

namespace {

void unlockEveryFood() {
  engine::StoreTransaction transaction;
  std::vector<Food> categories = Game::getInstance()->getFoodManager()->getAllFoods();
  for (size_t c = 0; c < categories.size(); ++c) {
    for (size_t f = 0; f < categories[c].foods.size(); ++f) {
      Game::getInstance()->getCollectionManager()->getCollection(static_cast<int>(c), static_cast<int>(f))->unlock();
    }
  }
}

// The collection tab running over a fully unlocked collection, scrolled half-way.
void openCollectionTab(kit::GameKit& kit) {
  unlockEveryFood();
  kit.run(RecordScene::scene());
  kit.tap(kit.findByName("record.tab.collection"));
  kit.step();
  static_cast<engine::ScrollView*>(kit.findByName("record.grid"))->jumpToPercent({0, 50});
  kit.step();
}

void BM_CollectionTabFrameInSoftware(benchmark::State& state) {
  kit::GameKit kit;
  measureAgainstBusiestGalleryPage(
      state, [&] { openCollectionTab(kit); }, kit::Kit::kFrameSeconds);
}
BENCHMARK(BM_CollectionTabFrameInSoftware)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_CollectionTabFrameWithTheNullRenderer(benchmark::State& state) {
  kit::GameKit kit;
  engine::setLogMuted(true);
  if (!loadSplashSheets(SheetPixels::NotRequired)) {
    state.SkipWithError("the sheets in assets/artworks did not load; run the asset generator (tools/art)");
    return;
  }
  openCollectionTab(kit);
  for (auto _ : state) engine::Director::getInstance()->step(kit::Kit::kFrameSeconds);
  auto* drawn = static_cast<engine::NullRenderer*>(engine::Director::getInstance()->getRenderer());
  state.counters["quads"] = static_cast<double>(drawn->lastFrame().quads);
  forgetSplashSheets();
  engine::setLogMuted(false);
}
BENCHMARK(BM_CollectionTabFrameWithTheNullRenderer)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
