/*
 * Points the engine at the assets and a temporary folder, reloads the settings and opens the
 * store; a restart closes and reopens that same file.
 */
#include "tests/rules/StoreFixture.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "services/DataManager.h"
#include "services/Settings.h"

void StoreFixture::SetUp() {
  // The stored-settings key comes from the assets' settings.json.
  engine::FileUtils::getInstance()->setAssetsRoot(kit::sourceDir() + "/assets");
  engine::FileUtils::getInstance()->setWritablePath(folder_.path());
  // Reloaded only after the assets root is set, since the settings are read from there.
  Settings::getInstance()->reload();
  open();
}

void StoreFixture::TearDown() {
  DataManager::destroyInstance();
  engine::KeyValueStore::closeShared();
}

void StoreFixture::restart() {
  TearDown();
  open();
}

engine::KeyValueStore* StoreFixture::store() { return engine::KeyValueStore::getInstance(); }

std::string StoreFixture::storedText(const std::string& key) {
  if (!store()->contains(key)) return "absent";
  return DataManager::getInstance()->loadData(key, std::string(), true);
}

void StoreFixture::open() {
  engine::KeyValueStore::openShared(folder_.file("store.sqlite"));
  // Dropped so that the next getInstance builds a DataManager on the reopened store.
  DataManager::destroyInstance();
}
