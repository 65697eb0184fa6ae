#pragma once

#include <memory>

#include "engine/action/ActionInterval.h"

namespace engine {

// Runs an inner action along an easing curve: same duration, progress reshaped.
// The curve passes through 0 and 1 exactly, so the inner action still ends exactly.
class ActionEase : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  explicit ActionEase(std::unique_ptr<ActionInterval> inner);
  virtual float ease(float t) const = 0;

 private:
  std::unique_ptr<ActionInterval> inner_;
};

// Pulls back a little before going (an anticipation).
class EaseBackIn : public ActionEase {
 public:
  static std::unique_ptr<EaseBackIn> create(std::unique_ptr<ActionInterval> inner);
  explicit EaseBackIn(std::unique_ptr<ActionInterval> inner) : ActionEase(std::move(inner)) {}

 protected:
  float ease(float t) const override;
};

// Overshoots the end a little and settles back (a slight bounce).
class EaseBackOut : public ActionEase {
 public:
  static std::unique_ptr<EaseBackOut> create(std::unique_ptr<ActionInterval> inner);
  explicit EaseBackOut(std::unique_ptr<ActionInterval> inner) : ActionEase(std::move(inner)) {}

 protected:
  float ease(float t) const override;
};

}  // namespace engine
