/*
 * Steps a list of actions in order, passing each one's unused time to the next until one is
 * unfinished or the sequence is stopped.
 */
#include "engine/action/Sequence.h"

namespace engine {

Sequence::Sequence(std::vector<std::unique_ptr<Action>> actions) : actions_(std::move(actions)) {}

void Sequence::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

double Sequence::step(double dt) {
  while (current_ < actions_.size()) {
    Action& action = *actions_[current_];
    if (!currentStarted_) {
      // Started only when its turn comes, so it reads the target as the earlier actions left it.
      action.startWithTarget(getTarget());
      currentStarted_ = true;
    }
    dt = action.step(dt);
    // A call-back may have stopped this sequence (or removed its target).
    if (isStopped() || !action.isDone()) return 0.0;
    ++current_;
    currentStarted_ = false;
  }
  // An empty sequence gives back all of dt.
  return dt;
}

void Sequence::stop() {
  Action::stop();
  for (auto& action : actions_) action->stop();
}

}  // namespace engine
