#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

// Runs its actions one after the other. Time left over when one finishes goes to
// the next in the same frame, so the parts add up exactly: a 1.5 s delay then a
// 0.5 s fade then a call-back calls back in the frame where 2.0 s have passed.
class Sequence : public Action {
 public:
  template <class... Actions>
  static std::unique_ptr<Sequence> create(Actions... actions) {
    std::vector<std::unique_ptr<Action>> list;
    (list.push_back(std::move(actions)), ...);
    return std::make_unique<Sequence>(std::move(list));
  }
  explicit Sequence(std::vector<std::unique_ptr<Action>> actions);

  void startWithTarget(Node* target) override;
  double step(double dt) override;
  bool isDone() const override { return current_ == actions_.size(); }
  void stop() override;

 private:
  std::vector<std::unique_ptr<Action>> actions_;
  std::size_t current_ = 0;
  bool currentStarted_ = false;
};

}  // namespace engine
