// Every reader of JSON from files and servers, fed a megabyte of nesting: each gives its fallback for an
// unreadable document instead of running out of stack.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/AdServerReplies.h"
#include "bridge/PlayerCenteredRank.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "lives/TimeReply.h"
#include "platform/desktop/NotificationSchedule.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"
#include "services/RIZODReply.h"
#include "services/Settings.h"
#include "tests/kit/CapturedLog.h"
#include "tests/kit/TempFolder.h"

namespace {
constexpr size_t kMegabyte = 1 << 20;
constexpr char kGoodSettings[] = R"({"storage_key": "test-key-123", "host": "example.test"})";

std::string nesting(const std::string& opening) {
  std::string text;
  while (text.size() < kMegabyte) text += opening;
  return text;
}

class DeeplyNestedJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot = files()->assetsRoot();
    previousWritable = files()->getWritablePath();
    files()->setAssetsRoot(assets.path());
    files()->setWritablePath(data.path());
    engine::KeyValueStore::openShared("");
    engine::Application::setCurrentLanguage(engine::kLanguageJapanese);
  }
  void TearDown() override {
    LocaleManager::destroyInstance();
    DataManager::destroyInstance();
    engine::KeyValueStore::closeShared();
    engine::Application::useEnvironmentLanguage();
    files()->setAssetsRoot(previousRoot);
    files()->setWritablePath(previousWritable);
    Settings::getInstance()->reload();
  }
  static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
  Settings* settingsFrom(const std::string& assetsText, const std::string& dataText) {
    kit::writeFile(assets.file("settings.json"), assetsText);
    kit::writeFile(data.file("settings.json"), dataText);
    Settings::getInstance()->reload();
    return Settings::getInstance();
  }

  kit::TempFolder assets;
  kit::TempFolder data;
  std::string previousRoot;
  std::string previousWritable;
};
}  // namespace

TEST_F(DeeplyNestedJsonTest, EveryReaderGivesItsFallback) {
  const struct {
    const char* reader;
    std::function<bool(const std::string&)> fallsBack;
  } readers[] = {
      {"the assets' settings.json: its values are ignored",
       [this](const std::string& deep) { return !settingsFrom(deep, "{}")->has("storage_key"); }},
      {"the data folder's settings.json: its values are ignored",
       [this](const std::string& deep) {
         return settingsFrom(kGoodSettings, deep)->getString("host") == "example.test";
       }},
      {"the localisation file: every text shows its default",
       [this](const std::string& deep) {
         settingsFrom(kGoodSettings, "{}");
         kit::writeFile(assets.file("localized_ja.json"), deep);
         LocaleManager::destroyInstance();
         return LocaleManager::getInstance()->getString("TEXT_OK", "default") == "default";
       }},
      {"the notification schedule: starts with none",
       [this](const std::string& deep) {
         kit::writeFile(data.file("notifications.json"), deep);
         return NotificationSchedule(data.file("notifications.json")).entries().empty();
       }},
      {"the player-centred scores: no rank", [](const std::string& deep) { return !playerCenteredRank(deep); }},
      {"the check-in reply: nothing", [](const std::string& deep) { return !parseRIZODReply(deep); }},
      {"the lives time reply: nothing", [](const std::string& deep) { return !parseTimeReply(deep); }},
      {"the interstitial rates: nothing", [](const std::string& deep) { return !parseInterstitialRatio(deep, 1); }},
      {"the native reload interval: nothing",
       [](const std::string& deep) { return !parseNativeReloadInterval(deep, 60.0f); }},
      {"the promotion list: nothing", [](const std::string& deep) { return !parsePromotedApps(deep); }},
  };
  kit::CapturedLog log;
  for (const std::string opening : {"[", R"({"a":)"}) {
    const std::string deep = nesting(opening);
    for (const auto& reader : readers) EXPECT_TRUE(reader.fallsBack(deep)) << reader.reader << ", nested " << opening;
  }
  EXPECT_TRUE(log.contains("nested deeper than 128 levels"));
}
