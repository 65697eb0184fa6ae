#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/StoreTransaction.h"
#include "tests/kit/ReportingChild.h"
#include "tests/kit/TempFolder.h"

namespace {
// The child saves KEY_0, KEY_1, ... and reports each index on the pipe once its
// save has returned; it never stops by itself.
[[noreturn]] void saveForever(const std::string& path, int reportFd, int first) {
  engine::KeyValueStore store(path);
  for (int i = first;; ++i) {
    store.setIntegerForKey("KEY_" + std::to_string(i), i);
    store.setStringForKey("TEXT_" + std::to_string(i), std::string(64 + i % 200, 'x'));
    if (write(reportFd, &i, sizeof i) != sizeof i) _exit(1);
  }
}

constexpr int kKeysPerSave = 12;

// The child stores save number n under every one of kKeysPerSave keys in one transaction,
// for n = first, first + 1, ..., and reports n once that transaction has ended.
[[noreturn]] void saveTogetherForever(const std::string& path, int reportFd, int first) {
  engine::KeyValueStore store(path);
  for (int n = first;; ++n) {
    {
      engine::StoreTransaction transaction(store);
      for (int key = 0; key < kKeysPerSave; ++key) {
        engine::StoreTransaction nested(store);
        store.setIntegerForKey("PART_" + std::to_string(key), n);
        store.setStringForKey("PAD_" + std::to_string(key), std::string(100 + n % 300, 'p'));
      }
    }
    if (write(reportFd, &n, sizeof n) != sizeof n) _exit(1);
  }
}
}  // namespace

TEST(KeyValueStoreKill, ATransactionSurvivesSigkillWholeOrNotAtAll) {
  kit::TempFolder folder;
  const std::string path = folder.file("store.sqlite");
  std::mt19937 random(2026);
  int next = 0;

  for (int trial = 0; trial < 200; ++trial) {
    kit::ReportingChild child([&](int reportFd) { saveTogetherForever(path, reportFd, next); });
    // One whole transaction first, however slow the machine, then a kill at a random moment of the next ones.
    int confirmed = next - 1, index;
    if (child.read(index)) confirmed = index;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    ASSERT_TRUE(child.kill());
    while (child.read(index)) confirmed = index;

    engine::KeyValueStore store(path);
    int saved = store.getIntegerForKey("PART_0", -1);
    // The transaction being committed when the kill came may have landed, unreported.
    ASSERT_GE(saved, confirmed) << "trial " << trial;
    ASSERT_LE(saved, confirmed + 1) << "trial " << trial;
    for (int key = 0; key < kKeysPerSave; ++key) {
      ASSERT_EQ(store.getIntegerForKey("PART_" + std::to_string(key), -1), saved)
          << "trial " << trial << " key " << key;
      ASSERT_EQ(store.getStringForKey("PAD_" + std::to_string(key), "").size(),
                saved < 0 ? 0u : size_t(100 + saved % 300));
    }
    next = saved + 1;
  }
  EXPECT_GE(next, 200);
}

TEST(KeyValueStoreKill, EveryReturnedSaveSurvivesSigkill) {
  kit::TempFolder folder;
  const std::string path = folder.file("store.sqlite");
  std::mt19937 random(12345);
  int next = 0;

  for (int round = 0; round < 24; ++round) {
    kit::ReportingChild child([&](int reportFd) { saveForever(path, reportFd, next); });
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 30000)(random)));
    ASSERT_TRUE(child.kill());

    int confirmed = next - 1, index;
    while (child.read(index)) confirmed = index;

    engine::KeyValueStore store(path);
    for (int i = 0; i <= confirmed; ++i) {
      ASSERT_EQ(store.getIntegerForKey("KEY_" + std::to_string(i), -1), i) << "round " << round;
      ASSERT_EQ(store.getStringForKey("TEXT_" + std::to_string(i), "").size(), size_t(64 + i % 200));
    }
    next = confirmed + 1;
  }
  EXPECT_GT(next, 24);
}
