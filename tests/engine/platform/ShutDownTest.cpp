#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/ShutDown.h"
#include "engine/scene/Scene.h"
#include "tests/kit/Kit.h"
#include "tests/kit/TempFolder.h"

namespace {

using Events = std::vector<std::string>;

class LeavingScene : public engine::Scene {
 public:
  explicit LeavingScene(Events& events) : events_(events) {}
  void onExit() override {
    events_.push_back("scene left");
    Scene::onExit();
  }

 private:
  Events& events_;
};

class EndingSound : public engine::NullAudioEngine {
 public:
  explicit EndingSound(Events& events) : events_(events) {}
  ~EndingSound() override { events_.push_back("sound gone"); }

 private:
  Events& events_;
};

// The screen's exit still reaches the game, and the game stores to its end: the scene leaves first, the game
// ends next, over a store still open, and only then the sound and the store go.
TEST(ShutDown, TheSceneLeavesThenTheGameEndsThenTheSoundAndTheStoreGo) {
  kit::Kit kit;
  Events events;
  engine::SimpleAudioEngine::setInstance(std::make_unique<EndingSound>(events));
  kit.run(engine::createNode<LeavingScene>(events));
  const std::string storeFile = kit.dataFolder().file("store.sqlite");
  // A store asked for after it closed would open in this other folder, and the value would miss storeFile.
  kit::TempFolder elsewhere;
  engine::FileUtils::getInstance()->setWritablePath(elsewhere.path());

  engine::shutDown([&events] {
    events.push_back("game ended");
    engine::KeyValueStore::getInstance()->setIntegerForKey("last", 7);
  });

  EXPECT_EQ(events, (Events{"scene left", "game ended", "sound gone"}));
  EXPECT_EQ(kit.scene(), nullptr);
  EXPECT_EQ(engine::KeyValueStore(storeFile).getIntegerForKey("last", 0), 7);
}

}  // namespace
