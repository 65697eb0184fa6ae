// Two runs played with the game's settings, then a launch whose settings cannot read them: the app stops before
// the game with a message naming the file, the store stays as it was byte for byte, and once the settings are
// back both runs are there.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/FileUtils.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/ScriptRun.h"
#include "tests/kit/TempFolder.h"

namespace fs = std::filesystem;

namespace {
// Three days without eating: the wanderer starves and the run is recorded.
constexpr char kOneRun[] =
    "wait 3\ntap dontEat\nwait 2\ntap nextDay\nwait 3\ntap dontEat\nwait 2\ntap nextDay\nwait 3\ntap dontEat\n"
    "wait 5\n";
constexpr char kLook[] = "wait 1\ndump state.json\n";

struct Folders {
  std::string assets;
  std::string data;
};

struct BrokenSettings {
  const char* what;
  std::function<void(const Folders&, const std::string& shipped)> breakThem;
  // Where the message says the fault is, and what it says.
  std::function<std::string(const Folders&)> file;
  const char* message;
};

std::string assetsSettings(const Folders& folders) { return folders.assets + "/settings.json"; }
std::string dataSettings(const Folders& folders) { return folders.data + "/settings.json"; }

class BrokenSettingsRun : public testing::TestWithParam<BrokenSettings> {
 protected:
  // The source tree's assets, linked entry by entry, but for a settings.json of the test's own.
  void SetUp() override {
    for (const fs::directory_entry& entry : fs::directory_iterator(kit::sourceDir() + "/assets")) {
      if (entry.path().filename() == "settings.json") continue;
      fs::create_symlink(entry.path(), fs::path(assets.path()) / entry.path().filename());
    }
    shipped = engine::FileUtils::readFile(kit::sourceDir() + "/assets/settings.json").value_or("");
    ASSERT_FALSE(shipped.empty());
    kit::writeFile(assetsSettings(folders()), shipped);
    run.arguments = {"--assets", assets.path()};
  }
  Folders folders() const { return {assets.path(), run.dataFolder().path()}; }
  std::optional<std::string> storeBytes() const {
    return engine::FileUtils::readFile(run.dataFolder().file("store.sqlite"));
  }

  kit::TempFolder assets;
  kit::ScriptRun run;
  std::string shipped;
};
}  // namespace

TEST_P(BrokenSettingsRun, StopsBeforeTheGameAndKeepsBothRuns) {
  run.start = "game";
  for (int played = 0; played < 2; ++played) ASSERT_EQ(run.play(kOneRun).exitCode, 0);
  run.start = "home";
  kit::ScriptRun::Result result = run.play(kLook);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  rapidjson::Document before = run.dump("state.json");
  ASSERT_EQ(before["game"]["records"].Size(), 2u);
  const std::optional<std::string> stored = storeBytes();
  ASSERT_TRUE(stored);

  GetParam().breakThem(folders(), shipped);
  fs::remove(run.workFolder().file("state.json"));
  result = run.play(kLook);
  EXPECT_EQ(result.exitCode, 1) << result.output;
  EXPECT_NE(result.output.find(GetParam().file(folders()) + GetParam().message), std::string::npos) << result.output;
  EXPECT_FALSE(fs::exists(run.workFolder().file("state.json"))) << "the game did not start";
  EXPECT_TRUE(storeBytes() == stored) << "the store changed";

  kit::writeFile(assetsSettings(folders()), shipped);
  fs::remove(dataSettings(folders()));
  result = run.play(kLook);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  rapidjson::Document after = run.dump("state.json");
  EXPECT_TRUE(after["game"]["records"] == before["game"]["records"]);
  EXPECT_EQ(after["game"]["dieCount"].GetInt(), 2);
  EXPECT_EQ(after["game"]["savedCount"].GetInt(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSettingsRun,
    testing::Values(BrokenSettings{"assets settings cut short",
                                   [](const Folders& folders, const std::string& shipped) {
                                     kit::writeFile(assetsSettings(folders), shipped.substr(0, shipped.size() / 2));
                                   },
                                   assetsSettings, " is missing, cut short or without \"storage_key\""},
                    BrokenSettings{
                        "assets settings missing",
                        [](const Folders& folders, const std::string&) { fs::remove(assetsSettings(folders)); },
                        assetsSettings, " is missing, cut short or without \"storage_key\""},
                    BrokenSettings{"another storage key in the data folder",
                                   [](const Folders& folders, const std::string&) {
                                     kit::writeFile(dataSettings(folders), R"({"storage_key": "another-key!"})");
                                   },
                                   dataSettings, " reads none of the"}),
    kit::CaseName());
