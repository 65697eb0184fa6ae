/*
 * Boots the real game on top of the engine that Kit has already set up, and reads back what the
 * game did. Maker addresses go out through a settings file in the data folder, which has to be
 * written and reloaded before the game starts. Ads, shares, links and notifications come back the
 * same way: the device side writes files there, and the readers open them afresh on each call.
 * Audio calls are held in memory by the null audio engine instead.
 */
#include "tests/kit/GameKit.h"

#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/NullAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "frame/Game.h"
#include "frame/launch/GameEnd.h"
#include "platform/desktop/DesktopCommonFunction.h"
#include "platform/desktop/DesktopDeviceSide.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/desktop/ShareLog.h"
#include "services/Settings.h"
#include "tests/kit/MakerServerSettings.h"
#include "tests/kit/Readback.h"
#include "tests/kit/TempFolder.h"

namespace kit {

namespace {
// Written by pointSettingsAt() and removed by the destructor, so both must use the same name.
constexpr char kSettingsFile[] = "settings.json";

// A file that does not exist gives an empty list, so a test sees "nothing recorded yet" as no
// calls rather than as an error.
std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The device side's records start with a timestamp and a space.
std::vector<std::string> withoutTimestamps(std::vector<std::string> lines) {
  for (std::string& line : lines) {
    std::size_t space = line.find(' ');
    // Only the text up to the first space goes, so spaces inside the arguments survive; a line
    // without a space is kept whole.
    if (space != std::string::npos) line.erase(0, space + 1);
  }
  return lines;
}

}  // namespace

GameKit::GameKit(int language, long seed)
    : GameKit([language, seed] {
        // A delegating constructor needs its argument as one expression, so the options are built
        // in a lambda called on the spot; the other fields keep their defaults.
        Options options;
        options.language = language;
        options.seed = seed;
        return options;
      }()) {}

GameKit::GameKit(Options options) : Kit(options.framePixels) {
  engine::Application::setCurrentLanguage(options.language);
  // The frame loop runs from launch, so replies and device events arrive before any scene.
  engine::Director::getInstance()->startAnimation();
  // Must come before Game::getInstance(), or the start-up would use the addresses from before the
  // overrides.
  pointSettingsAt(options.makerServer.empty() ? closedPort_.baseUrl() : options.makerServer);
  installDeviceSide(options);
  if (!options.storePath.empty()) {
    // Kit's constructor has opened a store in the data folder; it is closed first so that the game
    // starts over the given file.
    engine::KeyValueStore::closeShared();
    engine::KeyValueStore::openShared(options.storePath);
  }
  if (options.startGame) Game::getInstance();
  // The context seeds the generator with the (pinned) time when it starts; the test's seed comes after.
  seed(options.seed);
}

GameKit::~GameKit() {
  shutDownWithDeviceSide(deviceSide_);
  std::error_code ignored;
  // The file has to be gone before the reload, or the overrides would be read in again. The
  // error_code overload keeps a missing file from throwing out of the destructor.
  std::filesystem::remove(dataFolder().file(kSettingsFile), ignored);
  Settings::getInstance()->reload();
  engine::Application::useEnvironmentLanguage();
}

Game& GameKit::game() const { return *Game::getInstance(); }

DesktopCommonFunction& GameKit::device() const { return deviceSide_->device(); }

void GameKit::seed(long value) { srand48(value); }

void GameKit::relaunch() {
  // A running screen keeps links into the game (the record screen its Player, a food card its Collection):
  // it leaves for an empty scene, applied within the frame, before the game goes. A Director reset would
  // drop the view as well.
  if (scene()) {
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    step();
  }
  // The new context seeds the generator with the time again and the test's seed is not reapplied,
  // so a test that relies on random values calls seed() after relaunching.
  endGame();
  Game::getInstance();
}

engine::Node* GameKit::named(const std::string& name) const {
  engine::Node* node = findByName(name);
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
  // Callers therefore still have to expect null.
  EXPECT_NE(node, nullptr) << "no node named " << name << " in\n" << dumpTree(scene());
  return node;
}

void GameKit::tapNamed(const std::string& name) {
  engine::Node* node = named(name);
  // A failed ASSERT only leaves this function; the calling test runs on without the tap.
  ASSERT_TRUE(node && isShown(node)) << name << " is not shown";
  tap(node);
}

void GameKit::failForNoScreen() const {
  ADD_FAILURE() << "the running scene holds no screen of the type asked for in\n" << dumpTree(scene());
  // screen() has to return a reference and has none to give, so the whole test process ends here,
  // after the tree has been reported.
  std::abort();
}

void GameKit::pointSettingsAt(const std::string& baseUrl) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> overrides(buffer);
  overrides.StartObject();
  for (const std::string& key : makerServerSettingKeys()) {
    overrides.Key(key.c_str());
    overrides.String(baseUrl.c_str());
  }
  overrides.EndObject();
  writeFile(dataFolder().file(kSettingsFile), buffer.GetString());
  Settings::getInstance()->reload();
}

void GameKit::installDeviceSide(const Options& options) {
  // Links are only recorded: no browser starts.
  deviceSide_ = std::make_unique<DesktopDeviceSide>(
      options.makeDevice ? options.makeDevice(dataFolder().path())
                         : std::make_unique<DesktopCommonFunction>(
                               dataFolder().path(), false, [](const std::vector<std::string>&) { return false; }));
}

std::vector<std::string> GameKit::adCalls() const {
  return withoutTimestamps(readLines(dataFolder().file(DesktopCommonFunction::kAdRecordFile)));
}

int GameKit::adCallCount(const std::string& prefix) const {
  int count = 0;
  // Adds 1 for each call that begins with the prefix: "showImobile" counts "showImobile(1180001)"
  // too, and an empty prefix counts every call.
  for (const std::string& call : adCalls()) count += call.compare(0, prefix.size(), prefix) == 0;
  return count;
}

namespace {

engine::NullAudioEngine* nullAudio() {
  auto* audio = dynamic_cast<engine::NullAudioEngine*>(engine::SimpleAudioEngine::getInstance());
  EXPECT_NE(audio, nullptr) << "another audio engine than the null one is installed";
  return audio;
}

}  // namespace

std::vector<std::string> GameKit::audioCalls() const {
  engine::NullAudioEngine* audio = nullAudio();
  // With another engine installed, nullAudio() has already failed the test, and the empty list
  // just lets it go on.
  return audio ? audio->calls() : std::vector<std::string>{};
}

bool GameKit::audioCalled(const std::string& prefix) const {
  for (const std::string& call : audioCalls()) {
    if (call.compare(0, prefix.size(), prefix) == 0) return true;
  }
  return false;
}

void GameKit::clearAudioCalls() const {
  if (engine::NullAudioEngine* audio = nullAudio()) audio->clearCalls();
}

// These lines are JSON without a timestamp, so they are not cut at the first space.
std::vector<std::string> GameKit::shares() const { return readLines(dataFolder().file(ShareLog::kRecordFile)); }

std::vector<std::string> GameKit::openedLinks() const {
  return withoutTimestamps(readLines(dataFolder().file(LinkOpener::kRecordFile)));
}

std::string GameKit::notifications() const {
  // A file not yet written and an empty one both read as "".
  return engine::FileUtils::readFile(dataFolder().file(DesktopCommonFunction::kNotificationFile)).value_or("");
}

}  // namespace kit
