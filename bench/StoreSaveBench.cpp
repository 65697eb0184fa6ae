// Latency of one encrypted save through DataManager with 100 and 10,000 keys already stored, beside the
// floor of a bare SQLite upsert (WAL, synchronous=NORMAL, one table) and an XML file rewritten per save;
// and of one player action's twelve saves, each committed alone or all in one StoreTransaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/XmlFileStore.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/StoreTransaction.h"
#include "services/DataEncryptor.h"
#include "services/DataManager.h"
#include "services/Settings.h"
#include "tests/kit/TempFolder.h"

namespace {
constexpr char kSavedKey[] = "KEY_DIE_COUNT";
constexpr int kDistinctTexts = 1024;
// About what a death stores: the record, the collection counts, taru power, the counters.
constexpr int kActionSaves = 12;

std::string fillerKey(int i) {
  char key[48];
  std::snprintf(key, sizeof key, "COLLECTION_EATCOUNT_%d_%d", i / 100, i % 100);
  return key;
}

// The stored text of one int, as the game writes it.
std::string storedText(int value) {
  return DataEncryptor::getInstance()->encrypt(std::to_string(value),
                                               Settings::getInstance()->getString("storage_key"));
}

void fail(benchmark::State& state, const std::string& why) { state.SkipWithError(why.c_str()); }

// The game's store in a fresh folder, through DataManager, holding that many filler keys; closed at the end.
class BenchStore {
 public:
  explicit BenchStore(int fillers) {
    engine::FileUtils::getInstance()->setAssetsRoot(kit::sourceDir() + "/assets");
    Settings::getInstance()->reload();
    engine::KeyValueStore::openShared(folder_.file("store.sqlite"));
    DataManager::destroyInstance();
    for (int i = 0; i < fillers; ++i) data()->saveData(fillerKey(i), i, true);
  }
  ~BenchStore() {
    DataManager::destroyInstance();
    engine::KeyValueStore::closeShared();
  }
  DataManager* data() { return DataManager::getInstance(); }

 private:
  kit::TempFolder folder_;
};

void OurStore(benchmark::State& state) {
  BenchStore store(int(state.range(0)));
  DataManager* data = store.data();

  int value = 0;
  for (auto _ : state) data->saveData(kSavedKey, ++value, true);
  if (data->loadData(kSavedKey, 0, true) != value) fail(state, "the last save did not reach the store");
}

// range(0) is 1 for the saves in one transaction, 0 for each committed alone.
void OneAction(benchmark::State& state) {
  BenchStore store(1000);
  DataManager* data = store.data();

  int value = 0;
  for (auto _ : state) {
    ++value;
    std::optional<engine::StoreTransaction> transaction;
    if (state.range(0) == 1) transaction.emplace();
    for (int i = 0; i < kActionSaves; ++i) data->saveData(fillerKey(i), value, true);
  }
  if (data->loadData(fillerKey(0), 0, true) != value) fail(state, "the last action did not reach the store");
}

void BareSqliteUpsert(benchmark::State& state) {
  kit::TempFolder folder;
  sqlite3* db = nullptr;
  if (sqlite3_open(folder.file("bare.sqlite").c_str(), &db) != SQLITE_OK) return fail(state, "cannot open SQLite");
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
               "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO entries(key, value) VALUES(?, ?) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, &upsert, nullptr);
  auto write = [&](const std::string& key, const std::string& text) {
    sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert, 2, text.data(), int(text.size()), SQLITE_STATIC);
    bool done = sqlite3_step(upsert) == SQLITE_DONE;
    sqlite3_reset(upsert);
    return done;
  };
  for (int i = 0; i < state.range(0); ++i) write(fillerKey(i), storedText(i));

  // Precomputed, and different each time: SQLite skips rewriting a row whose value is unchanged.
  const std::string key = kSavedKey;
  std::vector<std::string> texts;
  for (int value = 0; value < kDistinctTexts; ++value) texts.push_back(storedText(value));
  size_t next = 0;
  for (auto _ : state) {
    if (!write(key, texts[next++ % texts.size()])) return fail(state, sqlite3_errmsg(db));
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}

void XmlFileRewrite(benchmark::State& state) {
  kit::TempFolder folder;
  XmlFileStore store(folder.file("UserDefault.xml"));
  for (int i = 0; i < state.range(0); ++i) store.setStringForKey(fillerKey(i).c_str(), storedText(i).c_str());

  int value = 0;
  for (auto _ : state) {
    if (!store.setStringForKey(kSavedKey, storedText(++value).c_str())) {
      return fail(state, "cannot write the XML file");
    }
  }
}
}  // namespace

BENCHMARK(OurStore)->Name("save/ours")->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSqliteUpsert)->Name("save/bare-sqlite")->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneAction)->Name("action-of-12-saves/one-commit-each")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneAction)->Name("action-of-12-saves/one-transaction")->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(XmlFileRewrite)->Name("save/xml-file")->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
