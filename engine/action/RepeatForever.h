#pragma once

#include <memory>

#include "engine/action/Action.h"

namespace engine {

// Runs an action again and again, each round starting where the last one left off
// in time. It is never done; stop it by tag or with stopAllActions.
class RepeatForever : public Action {
 public:
  static std::unique_ptr<RepeatForever> create(std::unique_ptr<Action> inner);
  explicit RepeatForever(std::unique_ptr<Action> inner) : inner_(std::move(inner)) {}

  void startWithTarget(Node* target) override;
  double step(double dt) override;
  bool isDone() const override { return false; }
  void stop() override;

 private:
  std::unique_ptr<Action> inner_;
};

}  // namespace engine
