/*
 * Reshapes the progress given to an inner interval action, which shares the wrapper's target and
 * duration.
 */
#include "engine/action/Ease.h"

namespace engine {

namespace {
// The usual "back" overshoot: about 10% past the end.
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

ActionEase::ActionEase(std::unique_ptr<ActionInterval> inner)
    : ActionInterval(inner->getDuration()), inner_(std::move(inner)) {}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

// The end bypasses the curve, since its rounding could miss the exact 1 that inner actions test
// for.
void ActionEase::update(float t) { inner_->update(t == 1.0f ? 1.0f : ease(t)); }

std::unique_ptr<EaseBackIn> EaseBackIn::create(std::unique_ptr<ActionInterval> inner) {
  return std::make_unique<EaseBackIn>(std::move(inner));
}

float EaseBackIn::ease(float t) const { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }

std::unique_ptr<EaseBackOut> EaseBackOut::create(std::unique_ptr<ActionInterval> inner) {
  return std::make_unique<EaseBackOut>(std::move(inner));
}

// Mirrors EaseBackIn about the midpoint: t = 0.5 gives u = -0.5 and about 1.088, where EaseBackIn
// gives about -0.088.
float EaseBackOut::ease(float t) const {
  float u = t - 1.0f;
  return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
}

}  // namespace engine
