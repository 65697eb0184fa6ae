#pragma once

#include <memory>

#include "engine/action/ActionInterval.h"

namespace engine {

// Waits; a sequence's way of saying "at t seconds".
class DelayTime : public ActionInterval {
 public:
  static std::unique_ptr<DelayTime> create(float duration);
  explicit DelayTime(float duration) : ActionInterval(duration) {}

  void update(float) override {}
};

}  // namespace engine
