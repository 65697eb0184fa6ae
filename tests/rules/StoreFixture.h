#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/kit/TempFolder.h"

namespace engine {
class KeyValueStore;
}

// A fresh stored-settings store in a temporary folder for each test, reached through a fresh DataManager.
class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Closes the store and opens it again, as the next start of the app would; objects built before must be
  // built anew.
  void restart();
  static engine::KeyValueStore* store();
  // The decrypted text stored under a key, or "absent".
  static std::string storedText(const std::string& key);

 private:
  void open();

  kit::TempFolder folder_;
};
