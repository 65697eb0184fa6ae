#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "tests/kit/ClosedPort.h"
#include "tests/kit/Kit.h"

class DesktopCommonFunction;
class DesktopDeviceSide;
class Game;

namespace kit {

// The real game booted for one test, over a kit::Kit (null renderer, temporary data folder, clock pinned
// to kit::kPinnedNow). On construction, in this order: the device language, the frame loop started (so
// replies and device events arrive without a scene), every maker server address of the settings pointed
// at `makerServer` (by default a closed loopback port, so nothing leaves the machine and every request is
// refused), the desktop device side (DesktopCommonFunction, recording into the data folder) installed as
// the bridge, the desktop game services (local leaderboard) as the game services, Game::getInstance(), so
// the whole start-up runs, and last the generator seeded with srand48(seed) (the start-up seeds it with
// the time). On destruction the app's own shut-down (shutDownWithDeviceSide: the running screen leaves, the
// game ends, the device side goes, then the sound engine and the store), then the settings and language
// reset, then the rest of the engine (Kit). A scene test needs nothing more:
//
//   kit::GameKit kit;                       // Japanese device, seed 1
//   kit.run(GameScene::scene());
//   kit.tap(kit.findByName("eat"));
//   kit.advance(2.5);
//   EXPECT_TRUE(kit.adCalled("showImobile"));
//
//   kit::GameKit english(kit::GameKit::English, 7);   // English device, seed 7
//   kit::MakerServer server;
//   kit::GameKit::Options options;
//   options.makerServer = server.baseUrl();
//   kit::GameKit online(options);
class GameKit : public Kit {
 public:
  static constexpr int Japanese = engine::kLanguageJapanese;
  static constexpr int English = engine::kLanguageEnglish;

  struct Options {
    int language = Japanese;
    long seed = 1;
    // Scheme, host and port every maker address of the settings is moved to; empty: a closed port.
    std::string makerServer;
    // The view's frame; with the fixed-width design resolution, 640 × 1138 gives a tall visible area.
    engine::Size framePixels = engine::kDesignSize;
    // A device side of the test's own (a subclass that notes more) in place of the plain desktop one.
    std::function<std::unique_ptr<DesktopCommonFunction>(const std::string& dataFolder)> makeDevice;
    // False leaves the game unstarted: the test calls Game::getInstance() itself (start-up tests).
    bool startGame = true;
    // The store file the game starts over, as a later launch of the app would (kill tests share one
    // between processes); empty: a fresh store in the data folder.
    std::string storePath;
  };

  GameKit() : GameKit(Options{}) {}
  explicit GameKit(int language, long seed = 1);
  explicit GameKit(Options options);
  ~GameKit();

  Game& game() const;
  DesktopCommonFunction& device() const;

  // Seeds the game's generator again.
  void seed(long value);
  // Ends the game (endGame: the context, the server time, the reminders) and starts the context again over
  // the same data folder, as the next launch of the app would (the device side's records carry on). A
  // running screen is left for an empty scene first.
  void relaunch();

  // The running screen of type T (the layer a scene() wraps), or null while another runs.
  template <typename T>
  T* runningScreen() const {
    if (engine::Scene* running = scene()) {
      for (const auto& child : running->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child.get())) return found;
      }
    }
    return nullptr;
  }
  // The same for a test that cannot go on without it: fails with the tree when another screen runs.
  template <typename T>
  T& screen() const {
    T* found = runningScreen<T>();
    if (!found) failForNoScreen();
    return *found;
  }
  // The node of the running scene named `name`; the test fails (showing the tree) when there is none.
  engine::Node* named(const std::string& name) const;
  // Taps the named node at its place on screen; it must be shown.
  void tapNamed(const std::string& name);

  // The device side's records, read back from the data folder.
  // Every ad call in order, "name(argument, ...)", as DesktopCommonFunction writes ads.log.
  std::vector<std::string> adCalls() const;
  // How many ad calls start with `prefix` ("initAdmob", "showImobile(1180001").
  int adCallCount(const std::string& prefix) const;
  bool adCalled(const std::string& prefix) const { return adCallCount(prefix) > 0; }
  // Every call the (null) audio engine took since the last clearAudioCalls(), "name argument ...".
  std::vector<std::string> audioCalls() const;
  bool audioCalled(const std::string& prefix) const;
  void clearAudioCalls() const;
  // shares.jsonl, one JSON object a line.
  std::vector<std::string> shares() const;
  // links.log, one opened address a line.
  std::vector<std::string> openedLinks() const;
  // notifications.json as it stands.
  std::string notifications() const;

 private:
  void pointSettingsAt(const std::string& baseUrl);
  void installDeviceSide(const Options& options);
  [[noreturn]] void failForNoScreen() const;

  ClosedPort closedPort_;
  std::unique_ptr<DesktopDeviceSide> deviceSide_;
};

}  // namespace kit
