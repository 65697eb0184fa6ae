#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "scenes/game/GameScene.h"
#include "tests/kit/GameKit.h"

namespace engine {
class Node;
}
class FoodInfo;
class Player;

// The game screen over the real game (seeded generator, the splash's sheets loaded), and the hands a test
// plays it with: taps on named buttons at their place on screen and time in whole frames.
class GameSceneFixture {
 public:
  static constexpr double kTransitionSeconds = 2.5;
  static constexpr double kResultSeconds = 1.5;
  static constexpr double kDeathSeconds = 2.0;

  explicit GameSceneFixture(kit::GameKit::Options options = {});

  // Opens a new game screen and plays one frame.
  GameScene& open();
  GameScene& screen() const { return kit.screen<GameScene>(); }
  Player& player() const;
  FoodInfo& food() const;

  std::string text(const std::string& name) const;
  std::string picture(const std::string& name) const;
  bool shownAndOpaque(const std::string& name) const;
  bool enabled(const std::string& name) const;
  engine::Color3B textColor(const std::string& name) const;
  int storedInt(const std::string& key, int defaultValue) const;
  void storeInt(const std::string& key, int value) const;

  // The sound effects played since the last clearSounds(), by file.
  std::vector<std::string> soundsPlayed() const;
  void clearSounds() const { kit.clearAudioCalls(); }
  // Plays whole frames until `seconds` have passed since the screen opened.
  void playUntil(double seconds);

  // Until the day's buttons can be tapped.
  void finishTransition() { kit.advance(kTransitionSeconds); }
  // Sets the day's food's current risk, then eats it and plays the result (or the death) to its end.
  void eat(int risk);
  void leave();
  // Eats the day's foods at risk 0 until `day`, with `next day` between them.
  void eatSafelyUntil(int day);

  kit::GameKit kit;

 private:
  int framesSinceOpen_ = 0;
};
