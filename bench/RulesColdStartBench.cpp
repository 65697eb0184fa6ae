// Cold start of the rules, as the game context does it at launch: open the store file, load the catalogue,
// build the collection of every food and the book of runs. The store is prefilled as after long play: every
// food's collection entry written and 1,000 runs in the book. Its floor, timed in turn in the same run: a raw
// read of what it reads, every row of the same file with SQLite alone and the catalogue file's bytes. Goal:
// floor_ratio at most 2.
//
// GameStartUpAgainstRules: the game context's whole start-up (Game::getInstance() on a Japanese device, with
// the desktop device side and every maker server on a closed port, so no network) over the same store,
// measured in the same run as the rules' cold start, alternately. Its "ratio" counter is the start-up's
// time over the rules' alone; target: at most 1.5. The start-up stores one value at once (the ads' launch
// counter), so on a busy disk its fsync shows in the ratio; TMPDIR=/dev/shm shows the code's own cost.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "frame/Game.h"
#include "rules/CollectionManager.h"
#include "rules/DataRes.h"
#include "rules/FoodManager.h"
#include "rules/RecordManager.h"
#include "services/DataManager.h"
#include "services/Settings.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/TempFolder.h"

namespace {
constexpr char kCatalogue[] = "data/sample.xml";
constexpr int kStoredRuns = 1000;
constexpr int kReadableLimit = 16;

std::unique_ptr<FoodManager> loadCatalogue() {
  DataRes loader;
  loader.init(kCatalogue);
  return loader.takeFoodManager();
}

void openStore(const std::string& path) {
  engine::KeyValueStore::openShared(path);
  // The facade holds the store it was made over.
  DataManager::destroyInstance();
}

void closeStore() {
  DataManager::destroyInstance();
  engine::KeyValueStore::closeShared();
}

// Every value of every food's collection entry and the book of runs, written by the game's own classes.
bool prefill(const std::string& path) {
  openStore(path);
  std::unique_ptr<FoodManager> foods = loadCatalogue();
  if (!foods) return false;
  CollectionManager collections(foods->getAllFoods());
  std::vector<Food> categories = foods->getAllFoods();
  for (size_t c = 0; c < categories.size(); ++c) {
    for (size_t f = 0; f < categories[c].foods.size(); ++f) {
      Collection* collection = collections.getCollection(int(c), int(f));
      collection->recordEaten();
      collection->setNoEat(false);
      for (int cause = 0; cause < Collection::kCauseCount; ++cause) collection->recordDeath(cause);
    }
  }
  RecordManager book(kReadableLimit);
  for (int run = 0; run < kStoredRuns; ++run) {
    book.addRecord("フグ", "毒にあたった", "2024/5/17  21:08", run % 60 + 1, run % 12);
  }
  closeStore();
  return true;
}

// Seconds to open the store and build the rules objects from it; closes the store again.
double rulesColdStart(const std::string& path, size_t& foodCount, size_t& runCount) {
  auto start = std::chrono::steady_clock::now();
  openStore(path);
  std::unique_ptr<FoodManager> foods = loadCatalogue();
  auto collections = std::make_unique<CollectionManager>(foods->getAllFoods());
  foods->setCollectionManager(collections.get());
  auto book = std::make_unique<RecordManager>(kReadableLimit);
  auto end = std::chrono::steady_clock::now();

  foodCount = 0;
  for (const Food& category : foods->getAllFoods()) foodCount += category.foods.size();
  runCount = book->getCanReadRecord().size();
  benchmark::DoNotOptimize(collections.get());
  closeStore();
  return std::chrono::duration<double>(end - start).count();
}

struct Row {
  std::string key;
  std::string value;
  sqlite3_int64 crc;
};

// Seconds to read what the cold start reads, raw: open the store file with SQLite alone and copy out every
// row's key, value and checksum, and read the catalogue file's bytes.
double rawRead(const std::string& path, size_t& rowCount) {
  auto start = std::chrono::steady_clock::now();
  sqlite3* db = nullptr;
  std::vector<Row> rows;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value, crc FROM entries", -1, &all, nullptr) == SQLITE_OK) {
      while (sqlite3_step(all) == SQLITE_ROW) {
        rows.push_back({reinterpret_cast<const char*>(sqlite3_column_text(all, 0)),
                        reinterpret_cast<const char*>(sqlite3_column_text(all, 1)), sqlite3_column_int64(all, 2)});
      }
    }
    sqlite3_finalize(all);
  }
  sqlite3_close(db);
  std::optional<std::string> catalogue = engine::FileUtils::getInstance()->getStringFromFile(kCatalogue);
  auto end = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(catalogue);
  rowCount = rows.size();
  return std::chrono::duration<double>(end - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

void RulesColdStart(benchmark::State& state) {
  engine::setLogMuted(true);
  engine::FileUtils::getInstance()->setAssetsRoot(kit::sourceDir() + "/assets");
  Settings::getInstance()->reload();
  kit::TempFolder folder;
  std::string path = folder.file("store.sqlite");
  if (!prefill(path)) return state.SkipWithError("no catalogue at assets/data/sample.xml");

  size_t foodCount = 0;
  size_t runCount = 0;
  size_t rowCount = 0;
  std::vector<double> ours;
  std::vector<double> floor;
  for (auto _ : state) {
    ours.push_back(rulesColdStart(path, foodCount, runCount));
    state.SetIterationTime(ours.back());
    floor.push_back(rawRead(path, rowCount));
  }
  state.counters["foods"] = double(foodCount);
  state.counters["readable runs"] = double(runCount);
  state.counters["stored rows"] = double(rowCount);
  state.counters["floor_ratio"] = median(ours) / median(floor);
}

void GameStartUpAgainstRules(benchmark::State& state) {
  engine::setLogMuted(true);
  kit::GameKit::Options options;
  options.startGame = false;
  kit::GameKit kit(options);
  const std::string path = kit.dataFolder().file("store.sqlite");
  closeStore();
  if (!prefill(path)) return state.SkipWithError("no catalogue at assets/data/sample.xml");

  std::vector<double> rules;
  std::vector<double> game;
  size_t foodCount = 0;
  size_t runCount = 0;
  for (auto _ : state) {
    rules.push_back(rulesColdStart(path, foodCount, runCount));

    auto start = std::chrono::steady_clock::now();
    openStore(path);
    Game::getInstance();
    auto end = std::chrono::steady_clock::now();
    game.push_back(std::chrono::duration<double>(end - start).count());
    state.SetIterationTime(game.back());
    Game::destroyInstance();
    closeStore();
  }
  // Left open for the kit's own teardown.
  openStore(path);
  state.counters["rules ms"] = median(rules) * 1000.0;
  state.counters["ratio"] = median(game) / median(rules);
}

BENCHMARK(RulesColdStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameStartUpAgainstRules)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace
