/*
 * Plays the splash's start-up in steps that share the director and the two caches. startSplash
 * leaves a plain white scene running, loadSheetsBehindSplash steps frames while a SheetLoader
 * works, and drawSheetsDecodedAtLoad looks up the frames that loading put in the cache, so they
 * run in that order. Another startSplash begins again with a reset director and emptied caches.
 * The two memory readers need none of this state.
 */
#include "bench/SplashStart.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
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

}  // namespace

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

SplashTimes loadSheetsBehindSplash() {
  SplashTimes times;
  Clock::time_point start = Clock::now();
  std::vector<engine::SheetLoader::Sheet> sheets;
  for (const SplashSheet& sheet : kSplashSheets)
    sheets.push_back({sheet.texture, sheet.frames, sheet.decodedOnFirstUse});
  engine::SheetLoader loader(std::move(sheets));
  // Drawn before the first loader.step(), so firstFrame covers building the loader and one frame,
  // but no loader step.
  Director::getInstance()->step(kFrameSeconds);
  times.firstFrame = millisecondsSince(start);
  while (!loader.isDone()) {
    loader.step();
    Director::getInstance()->step(kFrameSeconds);
  }
  // Includes the frame drawn after the last loader step.
  times.allLoaded = millisecondsSince(start);
  return times;
}

void drawSheetsDecodedAtLoad() {
  auto scene = engine::Scene::create();
  for (const SplashSheet& sheet : kSplashSheets) {
    // Drawing one of these would trigger its decoding and raise the memory figures read
    // afterwards.
    if (sheet.decodedOnFirstUse) continue;
    const auto& names = engine::SpriteFrameCache::getInstance()->getFrameNamesOfSheet(sheet.frames);
    if (!names.empty()) scene->addChild(engine::Sprite::createWithSpriteFrameName(names.front()));
  }
  Director::getInstance()->replaceScene(scene);
  Director::getInstance()->step(kFrameSeconds);
  Director::getInstance()->step(kFrameSeconds);
}

double residentMegabytes() {
  long pages = 0;
  long resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm) {
    // The second field is the resident size in pages: 25,600 pages of 4,096 bytes give 100 MB. An
    // unreadable file gives 0.
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports ru_maxrss in kilobytes, so 204,800 gives 200 MB. The peak never falls, so it
  // also covers whatever ran earlier in the process.
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}
