// Start-up behind the splash with the SDL backend drawing offscreen: the time from the
// start of loading to the first frame drawn and to the sixteen sheets of the splash all
// loaded, synchronously (the first frame waits for every sheet) and through the sheet
// loader (the first frame at once, one sheet added per frame). Goal: the first frame
// within 100 ms. Each run ends by drawing a sprite of every sheet decoded at load, so their
// textures are uploaded; "resident MB" is the process's resident memory then, "peak MB" its peak.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/SplashStart.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "frame/launch/SplashSheets.h"

namespace {

using engine::Director;
using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr std::size_t kCczHeaderBytes = 16;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(benchmark::State& state, const SplashTimes& times) {
  drawSheetsDecodedAtLoad();
  state.counters["first frame ms"] = times.firstFrame;
  state.counters["all loaded ms"] = times.allLoaded;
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
    report(state, {firstFrame, firstFrame});
  }
  Director::getInstance()->reset();
}
BENCHMARK(BM_SplashWithTheSheetsLoadedFirst)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SplashWithTheSheetsLoadedBehindIt(benchmark::State& state) {
  for (auto _ : state) {
    startSplash();
    report(state, loadSheetsBehindSplash());
  }
  Director::getInstance()->reset();
}
BENCHMARK(BM_SplashWithTheSheetsLoadedBehindIt)->Unit(benchmark::kMillisecond)->Iterations(3);

// The texture files of the sheets, each once: every frame file names the texture beside it.
std::vector<std::string> sheetTextureFiles() {
  std::vector<std::string> files;
  for (const SplashSheet& sheet : kSplashSheets) {
    std::string frames = sheet.frames;
    std::string texture = frames.substr(0, frames.size() - std::string(".plist").size()) + ".pvr.ccz";
    files.push_back(engine::FileUtils::getInstance()->fullPathForFilename(texture));
  }
  return files;
}

// Milliseconds to read every file and inflate its zlib stream on this thread, into a buffer
// of the length its header gives; the bytes inflated come back in `inflated`.
double inflateOnOneThread(const std::vector<std::string>& files, double& inflated) {
  Clock::time_point start = Clock::now();
  inflated = 0.0;
  for (const std::string& file : files) {
    std::optional<std::string> bytes = engine::FileUtils::readFile(file);
    if (!bytes || bytes->size() < kCczHeaderBytes) continue;
    const auto* header = reinterpret_cast<const unsigned char*>(bytes->data());
    uLongf length = (uLongf(header[12]) << 24) | (uLongf(header[13]) << 16) | (uLongf(header[14]) << 8) | header[15];
    std::unique_ptr<unsigned char[]> out(new unsigned char[length]);
    if (uncompress(out.get(), &length, header + kCczHeaderBytes, bytes->size() - kCczHeaderBytes) == Z_OK) {
      inflated += double(length);
    }
    benchmark::DoNotOptimize(out.get());
  }
  return millisecondsSince(start);
}

// Every sheet loaded behind the splash, against its floor in the same run: zlib inflating the same
// files one after the other on one thread. Goal: floor_ratio at most 0.6 on 4 cores.
void AllSheetsLoaded(benchmark::State& state) {
  startSplash();
  std::vector<std::string> files = sheetTextureFiles();
  std::vector<double> ours;
  std::vector<double> floor;
  double inflated = 0.0;
  for (auto _ : state) {
    startSplash();
    ours.push_back(loadSheetsBehindSplash().allLoaded);
    state.SetIterationTime(ours.back() / 1000.0);
    Director::getInstance()->reset();
    floor.push_back(inflateOnOneThread(files, inflated));
  }
  std::sort(ours.begin(), ours.end());
  std::sort(floor.begin(), floor.end());
  state.counters["floor ms"] = floor[floor.size() / 2];
  state.counters["inflated MB"] = inflated / (1024.0 * 1024.0);
  state.counters["floor_ratio"] = ours[ours.size() / 2] / floor[floor.size() / 2];
}
BENCHMARK(AllSheetsLoaded)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
