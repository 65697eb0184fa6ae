#pragma once

#include "engine/action/Action.h"

namespace engine {

// An action that happens at once, on its first step, and takes no time.
class ActionInstant : public Action {
 public:
  void startWithTarget(Node* target) override;
  double step(double dt) override;
  bool isDone() const override { return done_; }

 protected:
  ActionInstant() = default;
  virtual void execute() = 0;

 private:
  bool done_ = false;
};

}  // namespace engine
