#include "engine/action/RepeatForever.h"

namespace engine {

std::unique_ptr<RepeatForever> RepeatForever::create(std::unique_ptr<Action> inner) {
  return std::make_unique<RepeatForever>(std::move(inner));
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

double RepeatForever::step(double dt) {
  for (;;) {
    double before = dt;
    dt = inner_->step(dt);
    if (isStopped() || !inner_->isDone()) return 0.0;
    inner_->startWithTarget(getTarget());
    // A round that takes no time (only instant actions) runs once per frame, not endlessly.
    if (dt <= 0.0 || dt >= before) return 0.0;
  }
}

void RepeatForever::stop() {
  Action::stop();
  inner_->stop();
}

}  // namespace engine
