// Start-up behind the splash with the SDL backend drawing offscreen: the time from the
// start of loading to the first frame drawn and to the sixteen sheets of the splash all
// loaded, synchronously (the first frame waits for every sheet) and through the sheet
// loader (the first frame at once, one sheet added per frame). Goal: the first frame
// within 100 ms. Each run ends by drawing a sprite of every sheet, so every texture is
// uploaded; "resident MB" is the process's resident memory then, "peak MB" its peak.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SheetLoader.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/launch/SplashSheets.h"
#include "tests/kit/TempFolder.h"

namespace {

using engine::Director;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr float kFrameSeconds = 1.0f / 60.0f;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMegabytes() {
  long pages = 0;
  long resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A fresh director drawing offscreen, showing a plain splash.
void startSplash() {
  engine::setLogMuted(true);
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setAssetsRoot(kit::sourceDir() + "/assets");
  files->setGeneratedAssetsRoot(kit::binaryDir() + "/assets");
  Director* director = Director::getInstance();
  director->reset();
  engine::TextureCache::getInstance()->removeAllTextures();
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  auto view = engine::GLView::create("bench");
  view->setFrameSize(engine::Size(kWidth, kHeight));
  view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);
  director->setOpenGLView(view);
  director->setRenderer(engine::SdlRenderer::createOffscreen(kWidth, kHeight));
  auto splash = engine::Scene::create();
  splash->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)));
  director->runWithScene(splash);
}

// One frame showing a sprite of every sheet, so every texture is uploaded.
void drawEverySheet() {
  auto scene = engine::Scene::create();
  for (const SplashSheet& sheet : kSplashSheets) {
    const auto& names = engine::SpriteFrameCache::getInstance()->getFrameNamesOfSheet(sheet.frames);
    if (!names.empty()) scene->addChild(engine::Sprite::createWithSpriteFrameName(names.front()));
  }
  Director::getInstance()->replaceScene(scene);
  Director::getInstance()->step(kFrameSeconds);
  Director::getInstance()->step(kFrameSeconds);
}

void report(benchmark::State& state, double firstFrame, double allLoaded) {
  drawEverySheet();
  state.counters["first frame ms"] = firstFrame;
  state.counters["all loaded ms"] = allLoaded;
  state.counters["resident MB"] = residentMegabytes();
  state.counters["peak MB"] = peakMegabytes();
}

void BM_SplashWithTheSheetsLoadedFirst(benchmark::State& state) {
  for (auto _ : state) {
    startSplash();
    Clock::time_point start = Clock::now();
    for (const SplashSheet& sheet : kSplashSheets) {
      engine::TextureCache::getInstance()->addImage(sheet.texture);
      engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.frames);
    }
    Director::getInstance()->step(kFrameSeconds);
    double firstFrame = millisecondsSince(start);
    report(state, firstFrame, firstFrame);
  }
  Director::getInstance()->reset();
}
BENCHMARK(BM_SplashWithTheSheetsLoadedFirst)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SplashWithTheSheetsLoadedBehindIt(benchmark::State& state) {
  for (auto _ : state) {
    startSplash();
    Clock::time_point start = Clock::now();
    std::vector<engine::SheetLoader::Sheet> sheets;
    for (const SplashSheet& sheet : kSplashSheets) sheets.push_back({sheet.texture, sheet.frames});
    engine::SheetLoader loader(std::move(sheets));
    Director::getInstance()->step(kFrameSeconds);
    double firstFrame = millisecondsSince(start);
    while (!loader.isDone()) {
      loader.step();
      Director::getInstance()->step(kFrameSeconds);
    }
    report(state, firstFrame, millisecondsSince(start));
  }
  Director::getInstance()->reset();
}
BENCHMARK(BM_SplashWithTheSheetsLoadedBehindIt)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
