/*
 * Accumulates frame time into a progress value for update(), and returns the time left over once
 * the duration is reached.
 */
#include "engine/action/ActionInterval.h"

#include <algorithm>

#include "engine/base/FrameTiming.h"

namespace engine {

ActionInterval::ActionInterval(float duration) : duration_(std::max(duration, 0.0f)) {}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0.0;
  done_ = false;
}

double ActionInterval::step(double dt) {
  elapsed_ += dt;
  if (!hasReached(elapsed_, duration_)) {
    update(static_cast<float>(elapsed_ / duration_));
    return 0.0;
  }
  done_ = true;
  update(1.0f);
  // With 0.9 s elapsed of 1 s, a dt of 0.25 returns about 0.15.
  return std::max(elapsed_ - duration_, 0.0);
}

}  // namespace engine
