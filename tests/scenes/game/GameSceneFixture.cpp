/*
 * Drives the game screen for tests and reads back what it shows. open() comes first, because the
 * taps, the readers and the rule objects behind player() and food() work on the running screen.
 * eat() and leave() tap a button, then play the time its outcome needs, and eatSafelyUntil()
 * chains such meals over several days. Stored numbers go through DataManager instead of the
 * screen.
 */
#include "tests/scenes/game/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Label.h"
#include "frame/Game.h"
#include "rules/FoodInfo.h"
#include "rules/Player.h"
#include "scenes/game/GameScene.h"
#include "services/DataManager.h"
#include "tests/kit/Readback.h"
#include "tests/kit/SplashSheetsLoaded.h"
#include "tests/kit/UiReadback.h"
#include "tests/kit/VisualReadback.h"

GameSceneFixture::GameSceneFixture(kit::GameKit::Options options) : kit(options) { kit::loadSplashSheets(); }

GameScene& GameSceneFixture::open() {
  kit.run(GameScene::scene());
  // kit.run() has already played one frame, so playUntil() must count it.
  framesSinceOpen_ = 1;
  return screen();
}

void GameSceneFixture::playUntil(double seconds) {
  // Rounds, since a quotient just under a whole number would lose a frame if cut off. Times run
  // from the opening: 1.0 and then 1.5 plays only half a second more.
  const int frames = static_cast<int>(std::lround(seconds / kit::Kit::kFrameSeconds));
  for (; framesSinceOpen_ < frames; ++framesSinceOpen_) kit.step();
}

engine::Color3B GameSceneFixture::textColor(const std::string& name) const {
  auto* label = dynamic_cast<engine::Label*>(kit.named(name));
  // A missing node and one that is no label both give the default colour.
  if (!label) return {};
  const engine::Color4B& color = label->getTextColor();
  return {color.r, color.g, color.b};
}

std::vector<std::string> GameSceneFixture::soundsPlayed() const {
  std::vector<std::string> sounds;
  const std::string prefix = "playEffect ";
  for (const std::string& call : kit.audioCalls()) {
    // Matches only at the start of the call. The name ends at the next space, or at the end of the
    // call: "playEffect a.mp3 0" gives "a.mp3".
    if (call.rfind(prefix, 0) == 0)
      sounds.push_back(call.substr(prefix.size(), call.find(' ', prefix.size()) - prefix.size()));
  }
  return sounds;
}

Player& GameSceneFixture::player() const { return *kit.game().getPlayer(); }

FoodInfo& GameSceneFixture::food() const { return *screen().getRun().currentFood; }

std::string GameSceneFixture::text(const std::string& name) const { return kit::labelText(kit.named(name)); }

// A sprite's picture, or the one a button or menu item shows.
std::string GameSceneFixture::picture(const std::string& name) const {
  engine::Node* node = kit.named(name);
  std::string sprite = kit::pictureName(node);
  return sprite.empty() ? kit::shownPictureName(node) : sprite;
}

bool GameSceneFixture::shownAndOpaque(const std::string& name) const {
  engine::Node* node = kit.named(name);
  return node && kit::isShown(node) && kit::shownOpacity(node) == 255;
}

bool GameSceneFixture::enabled(const std::string& name) const {
  engine::Node* node = kit.named(name);
  // A button under a disabled parent counts as disabled, whatever its own state.
  return node && kit::isEnabled(node->getParent()) && kit::isEnabled(node);
}

int GameSceneFixture::storedInt(const std::string& key, int defaultValue) const {
  return DataManager::getInstance()->loadData(key, defaultValue, true);
}

void GameSceneFixture::storeInt(const std::string& key, int value) const {
  DataManager::getInstance()->saveData(key, value, true);
}

void GameSceneFixture::eat(int risk) {
  // Set before the tap, which plays the meal with this risk.
  food().currentRisk = risk;
  kit.tapNamed("eat");
  // The tap has already settled whether the player lives, so isDead can choose how long to play.
  kit.advance(player().isDead ? kDeathSeconds : kResultSeconds);
}

void GameSceneFixture::leave() {
  kit.tapNamed("dontEat");
  kit.advance(player().isDead ? kDeathSeconds : kResultSeconds);
}

void GameSceneFixture::eatSafelyUntil(int day) {
  while (screen().getRun().day < day) {
    // A day without food has nothing to eat: its result only plays out before the next day.
    if (!screen().getRun().isNothingFoundDay()) {
      finishTransition();
      eat(0);
    } else {
      kit.advance(kResultSeconds);
    }
    kit.tapNamed("nextDay");
  }
  // The last tap leaves the new day's transition running; with no day to pass, this plays the
  // opening one.
  finishTransition();
}
