/*
 * Times the frames of a scene and relates them to the slowest page of the splash gallery, so the
 * result is a ratio taken on the same machine. measureAgainstBusiestGalleryPage sets up an
 * offscreen renderer and the sheets, has the gallery timed first, then opens the scene under test
 * and steps it in the benchmark loop. All stepping goes through the one shared Director.
 */
#include "bench/BusiestGalleryPage.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/SplashSheetsLoad.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/GalleryScene.h"
#include "tests/kit/Kit.h"

namespace {
constexpr int kGalleryFramesPerPage = 15;
constexpr int kWidth = 640;
constexpr int kHeight = 960;
}  // namespace

// frames must be at least 1. The median keeps one slow frame from deciding the result: with 15
// frames it is element 7, the eighth smallest.
double medianFrameSeconds(int frames) {
  std::vector<double> seconds;
  for (int i = 0; i < frames; ++i) {
    auto start = std::chrono::steady_clock::now();
    engine::Director::getInstance()->step(kit::Kit::kFrameSeconds);
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(seconds.begin(), seconds.begin() + frames / 2, seconds.end());
  return seconds[frames / 2];
}

double busiestGalleryPageSeconds() {
  engine::Director* director = engine::Director::getInstance();
  director->replaceScene(GalleryScene::scene(GalleryScene::splashFrameFiles()));
  // This step makes the new scene the running one, which the next line reads. Its first child must
  // be the GalleryScene, as the cast is unchecked.
  director->step(kit::Kit::kFrameSeconds);
  auto* gallery = static_cast<GalleryScene*>(director->getRunningScene()->getChildren()[0].get());
  double slowest = 0.0;
  for (int page = 0; page < gallery->pageCount(); ++page) {
    gallery->showPage(page);
    director->step(kit::Kit::kFrameSeconds);  // uploads the page's textures and renders its texts once
    slowest = std::max(slowest, medianFrameSeconds(kGalleryFramesPerPage));
  }
  return slowest;
}

void measureAgainstBusiestGalleryPage(benchmark::State& state, const std::function<void()>& open, float frameSeconds) {
  engine::setLogMuted(true);
  engine::Director* director = engine::Director::getInstance();
  director->setRenderer(engine::SdlRenderer::createOffscreen(kWidth, kHeight));
  if (!loadSplashSheets(SheetPixels::Required)) {
    state.SkipWithError("the sheets in assets/artworks did not load; run the asset generator (tools/art)");
    return;
  }
  double gallery = busiestGalleryPageSeconds();
  // Runs before the clock starts, so the work done inside open is not counted.
  open();
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) director->step(frameSeconds);
  // This is the mean over the iterations, while the gallery figure is a median. A frame of 0.002 s
  // against a gallery page of 0.004 s gives 0.5.
  double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                 static_cast<double>(state.iterations());
  state.counters["busiest gallery page ms"] = gallery * 1000.0;
  state.counters["vs busiest gallery page"] = frame / gallery;
  director->reset();
  forgetSplashSheets();
  engine::setLogMuted(false);
}
