/*
 * Runs Settings against real files in a temporary folder and pins which source wins: the
 * environment over the data folder's file, that over the platform defaults, and those over the
 * assets file. Settings is one instance for the whole process, so tests write their files first
 * and then make it load again. Lines logged after the set-up are captured, which lets tests count
 * the reports and search them for a secret value.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "services/Settings.h"
#include "tests/kit/TempFolder.h"

namespace {
// Distinctive enough that finding it in a log line means a value has leaked.
constexpr char kSecret[] = "s3cr3t-value";

// Settings, FileUtils and the log sink are shared by the whole process, so each test points them
// at its own folder.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(assets());
    std::filesystem::create_directories(data());
    engine::FileUtils::getInstance()->setAssetsRoot(assets());
    engine::FileUtils::getInstance()->setWritablePath(data());
    // The first getInstance() loads by itself; let that happen before the log is captured.
    Settings::getInstance();
    // Captures this, so the sink must not outlive the fixture; TearDown() removes it first.
    engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
  }
  void TearDown() override {
    engine::setLogSink(nullptr);
    // Platform defaults survive a reload, so they would carry over into the next test.
    Settings::getInstance()->setPlatformDefaults({}, "");
    unsetenv("MIRELO4_SETTING_HOST");
    unsetenv("MIRELO4_SETTING_STORAGE_KEY");
  }

  std::string assets() const { return folder.file("assets"); }
  std::string data() const { return folder.file("data"); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next reload. The folder must exist already: a stream creates the file but not its folder.
  static void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  // Returns the same instance each time, so a pointer taken earlier sees the new values too.
  Settings* reloaded() {
    Settings::getInstance()->reload();
    return Settings::getInstance();
  }
  std::string loggedLines() const {
    std::string all;
    for (const std::string& line : logged) all += "\n  " + line;
    return all;
  }
  void expectSecretNeverLogged() const {
    for (const std::string& line : logged) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
  }

  kit::TempFolder folder;
  std::vector<std::string> logged;
};
}  // namespace

TEST_F(SettingsTest, DefaultsComeFromTheAssetsFile) {
  write(assets() + "/settings.json", R"({"_comment_host": "where", "host": "example.test", "storage_key": "abc"})");
  Settings* settings = reloaded();
  EXPECT_EQ(settings->getString("host"), "example.test");
  EXPECT_EQ(settings->getString("storage_key"), "abc");
  // Neither the "_comment_host" member nor the absent file in the data folder counts as a problem.
  EXPECT_TRUE(logged.empty()) << loggedLines();
}

TEST_F(SettingsTest, OverrideFileInTheDataFolderReplacesOnlyItsKeys) {
  write(assets() + "/settings.json", R"({"host": "example.test", "storage_key": "abc"})");
  write(data() + "/settings.json", R"({"host": "localhost"})");
  Settings* settings = reloaded();
  EXPECT_EQ(settings->getString("host"), "localhost");
  EXPECT_EQ(settings->getString("storage_key"), "abc");
}

TEST_F(SettingsTest, EnvironmentReplacesBothFiles) {
  write(assets() + "/settings.json", R"({"host": "example.test", "storage_key": "abc"})");
  write(data() + "/settings.json", R"({"host": "localhost"})");
  // The variable's name is the prefix plus the key in capitals: "storage_key" becomes
  // MIRELO4_SETTING_STORAGE_KEY.
  setenv("MIRELO4_SETTING_HOST", "from-env", 1);
  setenv("MIRELO4_SETTING_STORAGE_KEY", kSecret, 1);
  Settings* settings = reloaded();
  EXPECT_EQ(settings->getString("host"), "from-env");
  EXPECT_EQ(settings->getString("storage_key"), kSecret);
  expectSecretNeverLogged();
}

TEST_F(SettingsTest, PlatformDefaultsReplaceTheAssetsFileOnly) {
  // Each key is decided by another source: "host" by the platform defaults, "port" by the data
  // folder ("2" over "3" and "1"), "storage_key" by the environment.
  write(assets() + "/settings.json", R"({"host": "example.test", "port": "1", "storage_key": "abc"})");
  write(data() + "/settings.json", R"({"port": "2"})");
  setenv("MIRELO4_SETTING_STORAGE_KEY", "from-env", 1);
  Settings* settings = Settings::getInstance();
  // No reload() comes before the checks below, so this call itself must take in the files written
  // just above and the environment.
  settings->setPlatformDefaults({{"host", "127.0.0.1"}, {"port", "3"}, {"storage_key", "xyz"}},
                                "the desktop's defaults");
  EXPECT_EQ(settings->getString("host"), "127.0.0.1");
  EXPECT_EQ(settings->sourceOf("host")->layer, Settings::Source::Layer::PlatformDefaults);
  EXPECT_EQ(settings->sourceOf("host")->where, "the desktop's defaults");
  EXPECT_EQ(settings->getString("port"), "2") << "the data folder's file wins";
  EXPECT_EQ(settings->getString("storage_key"), "from-env") << "the environment wins";
  EXPECT_EQ(reloaded()->getString("host"), "127.0.0.1") << "kept over a reload";
  // A key held by several sources is listed once, and the list is in alphabetical order.
  EXPECT_EQ(settings->keys(), (std::vector<std::string>{"host", "port", "storage_key"}));
}

TEST_F(SettingsTest, MemberOfTheWrongTypeCountsAsAbsent) {
  write(assets() + "/settings.json", R"({"host": "example.test", "port": 8080, "storage_key": "abc"})");
  write(data() + "/settings.json", R"({"host": ["localhost"], "storage_key": null})");
  Settings* settings = reloaded();
  EXPECT_FALSE(settings->has("port"));
  EXPECT_EQ(settings->getString("host"), "example.test");
  EXPECT_EQ(settings->getString("storage_key"), "abc");
  // One line per bad member: "port" in the assets file, "host" and "storage_key" in the data
  // folder's. The last two do not hide the good values beneath them.
  ASSERT_EQ(logged.size(), 3u) << loggedLines();
  // The assets file is read first, so its member leads the log.
  EXPECT_NE(logged[0].find("\"port\""), std::string::npos) << logged[0];
}

TEST_F(SettingsTest, UnreadableFilesAreReportedInOneLineWithoutTheirContent) {
  // Each message must follow the file's path directly. The last text is cut off inside the secret,
  // so a report that quoted its input would show it.
  const std::pair<std::string, const char*> damaged[] = {
      {"", "is not valid JSON (The document is empty. at byte 0)"},
      {"{", "is not valid JSON (Missing a name for object member. at byte 1)"},
      {R"(["a", "b"])", "is not a JSON object of strings"},
      {"\xff\xfe", "is not valid JSON"},
      {std::string(R"({"storage_key": ")") + kSecret, "is not valid JSON"},
  };
  for (const auto& [text, says] : damaged) {
    write(assets() + "/settings.json", R"({"host": "example.test"})");
    write(data() + "/settings.json", text);
    // Drops the lines of the case before, so the count of one below belongs to this text alone.
    logged.clear();
    Settings* settings = reloaded();
    EXPECT_EQ(settings->getString("host"), "example.test") << text;
    ASSERT_EQ(logged.size(), 1u) << text << loggedLines();
    EXPECT_NE(logged[0].find(data() + "/settings.json " + says), std::string::npos) << logged[0];
  }
  expectSecretNeverLogged();
}

TEST_F(SettingsTest, MissingDefaultsFileSaysWhereItLooked) {
  // Neither file exists, yet only the absent assets file is reported.
  Settings* settings = reloaded();
  ASSERT_EQ(logged.size(), 1u) << loggedLines();
  EXPECT_NE(logged[0].find(assets()), std::string::npos) << logged[0];
  logged.clear();
  // Reading an absent key gives an empty text and logs a line of its own, hence the clear() before
  // it.
  EXPECT_EQ(settings->getString("storage_key"), "");
  ASSERT_EQ(logged.size(), 1u) << loggedLines();
  EXPECT_NE(logged[0].find("\"storage_key\""), std::string::npos) << logged[0];
}

TEST_F(SettingsTest, ShippedDefaultsDocumentEveryKeyAndHoldAPrintableTwelveCharacterStorageKey) {
  // The data folder is still the empty temporary one, so no override file can hide a shipped
  // value.
  engine::FileUtils::getInstance()->setAssetsRoot(kit::sourceDir() + "/assets");
  Settings* settings = reloaded();
  EXPECT_TRUE(logged.empty()) << loggedLines();
  std::string key = settings->getString("storage_key");
  ASSERT_EQ(key.size(), 12u);
  // Printable ASCII, space included. Where char is signed, bytes above 0x7F are negative and fail
  // the lower bound.
  for (char c : key) EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << int(c);

  rapidjson::Document shipped;
  // A missing file becomes an empty text, which fails the object check below instead of
  // dereferencing an empty optional.
  shipped.Parse(engine::FileUtils::getInstance()->getStringFromFile("settings.json").value_or("").c_str());
  ASSERT_TRUE(shipped.IsObject());
  const std::string comment = "_comment_";
  for (const auto& member : shipped.GetObject()) {
    std::string name = member.name.GetString();
    // Without this skip, "_comment_host" would itself need a "_comment__comment_host".
    if (name.rfind(comment, 0) == 0) continue;
    EXPECT_TRUE(shipped.HasMember((comment + name).c_str()))
        << "assets/settings.json: add a " << comment << name << " member that says what \"" << name << "\" is";
  }
}
