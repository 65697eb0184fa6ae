#pragma once

#include "engine/action/Action.h"

namespace engine {

// An action spread over a fixed duration. Subclasses say what progress t (0 to 1)
// looks like; t is exactly 1 in the frame the duration is reached, so end values are
// exact. A zero duration finishes on its first step.
class ActionInterval : public Action {
 public:
  float getDuration() const { return duration_; }

  void startWithTarget(Node* target) override;
  double step(double dt) override;
  bool isDone() const override { return done_; }

  // Shows progress t of the action on the target.
  virtual void update(float t) = 0;

 protected:
  explicit ActionInterval(float duration);

 private:
  float duration_;
  double elapsed_ = 0.0;
  bool done_ = false;
};

}  // namespace engine
