// The busiest screen, the art gallery's slowest page, drawn in a 640 × 960 window by SDL's OpenGL ES 2 driver
// (a phone's) against SDL's software driver, in one run under an Xvfb of its own. Mesa draws OpenGL ES on the
// CPU there, so the counter "gles2 vs software" is a ratio of two CPU renderers, not a phone's speed.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BusiestGalleryPage.h"
#include "bench/SplashSheetsLoad.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/Xvfb.h"

namespace {

// The busiest page's frame in seconds with that driver; 0 when SDL gave another one.
double busiestPageWith(const std::string& driver) {
  SdlWindowRequest request;
  request.title = "mirelo4 bench";
  request.width = 640;
  request.height = 960;
  request.renderDriver = driver;
  std::string error;
  std::unique_ptr<SdlWindow> window = SdlWindow::open(request, error);
  if (!window || window->renderDriver() != driver) return 0.0;
  engine::Director* director = engine::Director::getInstance();
  director->setRenderer(window->takeRenderer());
  double seconds = loadSplashSheets(SheetPixels::Required) ? busiestGalleryPageSeconds() : 0.0;
  forgetSplashSheets();
  // The renderer goes before its window.
  director->setRenderer(nullptr);
  return seconds;
}

void BM_BusiestPageGles2AgainstSoftware(benchmark::State& state) {
  kit::Xvfb display;
  if (!display.isRunning()) {
    state.SkipWithError("Xvfb did not start; run scripts/install-deps");
    return;
  }
  setenv("DISPLAY", display.display().c_str(), 1);
  // Frames as fast as each driver draws them, not at the display's pace.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  kit::GameKit kit;
  engine::setLogMuted(true);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("SDL's video does not start under Xvfb");
    return;
  }
  double software = 0.0;
  double gles2 = 0.0;
  for (auto _ : state) {
    software = busiestPageWith("software");
    gles2 = busiestPageWith("opengles2");
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  engine::setLogMuted(false);
  if (software <= 0.0 || gles2 <= 0.0) {
    state.SkipWithError("SDL gave no software or no opengles2 driver, or the sheets did not load");
    return;
  }
  state.counters["software ms"] = software * 1000.0;
  state.counters["gles2 ms"] = gles2 * 1000.0;
  state.counters["gles2 vs software"] = gles2 / software;
}
BENCHMARK(BM_BusiestPageGles2AgainstSoftware)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
