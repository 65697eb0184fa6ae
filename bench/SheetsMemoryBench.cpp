// Peak resident memory of a process that has loaded the sixteen splash sheets behind the splash and drawn a
// sprite of each sheet decoded at load (their textures uploaded; the food sheets wait for their first draw),
// against its floor: the decoded pixels of every sheet. Alone in its program, so the peak is this
// start-up's. Goal: floor_ratio at most 1.1.
#include <benchmark/benchmark.h>

#include <set>
#include <string>

#include "bench/SplashStart.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/director/Director.h"
#include "frame/launch/SplashSheets.h"

namespace {

// Megabytes of RGBA pixels of every texture the sheets' frames are on, each once.
double decodedMegabytes() {
  std::set<const engine::Texture*> textures;
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  for (const SplashSheet& sheet : kSplashSheets) {
    for (const std::string& name : frames->getFrameNamesOfSheet(sheet.frames)) {
      if (engine::SpriteFrame* frame = frames->getSpriteFrameByName(name)) textures.insert(frame->getTexture());
    }
  }
  double bytes = 0.0;
  for (const engine::Texture* texture : textures) {
    if (texture) bytes += 4.0 * texture->getPixelsWide() * texture->getPixelsHigh();
  }
  return bytes / (1024.0 * 1024.0);
}

void PeakMemoryAfterTheSheets(benchmark::State& state) {
  double peakLoaded = 0.0;
  for (auto _ : state) {
    startSplash();
    loadSheetsBehindSplash();
    peakLoaded = peakMegabytes();
    drawSheetsDecodedAtLoad();
  }
  state.counters["peak loaded MB"] = peakLoaded;
  double decoded = decodedMegabytes();
  double peak = peakMegabytes();
  state.counters["peak MB"] = peak;
  state.counters["decoded MB"] = decoded;
  state.counters["floor_ratio"] = decoded > 0.0 ? peak / decoded : 0.0;
  engine::Director::getInstance()->reset();
}
BENCHMARK(PeakMemoryAfterTheSheets)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
