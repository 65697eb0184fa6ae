#pragma once

#include <string>
#include <vector>

#include "scenes/record/RecordScene.h"
#include "tests/kit/GameKit.h"

namespace engine {
class Node;
}

// The record screen over the real game, with the splash's sheets loaded and the local clock settable.
class RecordSceneFixture {
 public:
  explicit RecordSceneFixture(kit::GameKit::Options options = {});

  // Opens a new record screen (on the record tab) and plays one frame.
  RecordScene& open();
  RecordScene& screen() const { return kit.screen<RecordScene>(); }

  // Taps the named node (it must be shown) and plays one frame.
  void tapNamed(const std::string& name);
  // The texts of the labels under `root`, depth first in draw order, hidden ones included.
  static std::vector<std::string> texts(const engine::Node* root);
  // The days shown by each run picture under `root`, top to bottom.
  static std::vector<int> shownDays(const engine::Node* root);
  // Taps the device side's close button on the rewarded video's card.
  void closeVideoCard();
  int storedInt(const std::string& key, int defaultValue) const;

  kit::GameKit kit;
};
