#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/action/ActionInterval.h"

namespace engine {

class SpriteFrameTarget;

// A frame animation: shows each named sprite frame in turn for `delayPerFrame`
// seconds (the first at once). Its target must be a SpriteFrameTarget (a Sprite).
class Animate : public ActionInterval {
 public:
  static std::unique_ptr<Animate> create(std::vector<std::string> frameNames, float delayPerFrame);
  Animate(std::vector<std::string> frameNames, float delayPerFrame);

  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  std::vector<std::string> frameNames_;
  SpriteFrameTarget* frameTarget_ = nullptr;
  std::size_t shownFrame_ = 0;
  bool anyShown_ = false;
};

}  // namespace engine
