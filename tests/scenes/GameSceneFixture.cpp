/*
 * Drives a real game screen for tests: it opens the scene, taps buttons by node name, moves the
 * clock, and reads back what is shown, stored or played. Lookups start from the running scene each
 * time, so they still work after a button has replaced the screen. The helpers that play out a day
 * tap first and then advance by a time that depends on whether the tap killed the player.
 */
#include "tests/scenes/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/NullAudioEngine.h"

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/Game.h"
#include "rules/FoodInfo.h"
#include "rules/Player.h"
#include "scenes/GameScene.h"
#include "services/DataManager.h"
#include "tests/kit/Readback.h"
#include "tests/kit/UiReadback.h"
#include "tests/scenes/SplashSheetsLoaded.h"

GameSceneFixture::GameSceneFixture(kit::GameKit::Options options) : kit(options) { loadSplashSheets(); }

GameScene& GameSceneFixture::open() {
  kit.run(GameScene::scene());
  framesSinceOpen_ = 1;
  return screen();
}

// Takes a time since open(), not a duration, so a time already reached steps nothing. Frames run
// by eat() or leave() do not enter the count. Rounding keeps a quotient just under a whole number
// from losing a frame.
void GameSceneFixture::playUntil(double seconds) {
  const int frames = static_cast<int>(std::lround(seconds / kit::Kit::kFrameSeconds));
  for (; framesSinceOpen_ < frames; ++framesSinceOpen_) kit.step();
}

engine::Color3B GameSceneFixture::textColor(const std::string& name) const {
  auto* label = dynamic_cast<engine::Label*>(named(name));
  if (!label) return {};
  const engine::Color4B& color = label->getTextColor();
  return {color.r, color.g, color.b};
}

std::vector<std::string> GameSceneFixture::soundsPlayed() const {
  std::vector<std::string> sounds;
  auto* audio = dynamic_cast<engine::NullAudioEngine*>(engine::SimpleAudioEngine::getInstance());
  if (!audio) return sounds;
  const std::string prefix = "playEffect ";
  for (const std::string& call : audio->calls()) {
    // The path runs from character 11, after the prefix, to the next space. Without one, find
    // returns npos and substr stops at the end of the call.
    if (call.rfind(prefix, 0) == 0) sounds.push_back(call.substr(prefix.size(), call.find(' ', prefix.size()) - prefix.size()));
  }
  return sounds;
}

void GameSceneFixture::clearSounds() const {
  if (auto* audio = dynamic_cast<engine::NullAudioEngine*>(engine::SimpleAudioEngine::getInstance())) {
    audio->clearCalls();
  }
}

// A reference cannot say that nothing was found, so a missing screen is reported and then ends the
// process.
GameScene& GameSceneFixture::screen() const {
  for (const auto& child : kit.scene()->getChildren()) {
    if (auto* game = dynamic_cast<GameScene*>(child.get())) return *game;
  }
  ADD_FAILURE() << "the running scene holds no game screen";
  std::abort();
}

Player& GameSceneFixture::player() const { return *kit.game().getPlayer(); }

// Dereferences the run's food unchecked, so call it only on a day that has one; eatSafelyUntil()
// asks isNothingFoundDay() first.
FoodInfo& GameSceneFixture::food() const { return *screen().getRun().currentFood; }

engine::Node* GameSceneFixture::named(const std::string& name) const {
  engine::Node* node = kit.findByName(name);
  EXPECT_NE(node, nullptr) << "no node named " << name << " in\n" << kit::dumpTree(kit.scene());
  return node;
}

// A hidden node is a fatal failure here, but that only leaves this function: the calling test goes
// on without the tap.
void GameSceneFixture::tapNamed(const std::string& name) {
  engine::Node* node = named(name);
  ASSERT_TRUE(node && kit::isShown(node)) << name << " is not shown";
  kit.tap(node);
}

std::string GameSceneFixture::text(const std::string& name) const {
  auto* label = dynamic_cast<engine::Label*>(named(name));
  return label ? label->getString() : "";
}

std::string GameSceneFixture::picture(const std::string& name) const {
  auto* sprite = dynamic_cast<engine::Sprite*>(named(name));
  return sprite ? sprite->getPictureName() : kit::shownPictureName(named(name));
}

bool GameSceneFixture::shownAndOpaque(const std::string& name) const {
  engine::Node* node = named(name);
  return node && kit::isShown(node) && kit::shownOpacity(node) == 255;
}

// The parent counts too, because a menu can be disabled as a whole while its buttons keep their
// own state.
bool GameSceneFixture::enabled(const std::string& name) const {
  engine::Node* node = named(name);
  return node && kit::isEnabled(node->getParent()) && kit::isEnabled(node);
}

int GameSceneFixture::storedInt(const std::string& key, int defaultValue) const {
  return DataManager::getInstance()->loadData(key, defaultValue, true);
}

void GameSceneFixture::storeInt(const std::string& key, int value) const {
  DataManager::getInstance()->saveData(key, value, true);
}

// The risk must be set before the tap, which settles the outcome at once; isDead then picks how
// long to wait.
void GameSceneFixture::eat(int risk) {
  food().currentRisk = risk;
  tapNamed("eat");
  kit.advance(player().isDead ? kDeathSeconds : kResultSeconds);
}

void GameSceneFixture::leave() {
  tapNamed("dontEat");
  kit.advance(player().isDead ? kDeathSeconds : kResultSeconds);
}

// A day with nothing found has no choice to tap, so it is only waited out. On return the wanted
// day's transition is over and its food can be tapped.
void GameSceneFixture::eatSafelyUntil(int day) {
  while (screen().getRun().day < day) {
    if (!screen().getRun().isNothingFoundDay()) {
      finishTransition();
      eat(0);
    } else {
      kit.advance(kResultSeconds);
    }
    tapNamed("nextDay");
  }
  finishTransition();
}
