/*
 * Interpolates both scale axes linearly from the values read when the action starts, so in a
 * sequence it continues from what earlier actions left.
 */
#include "engine/action/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<ScaleTo> ScaleTo::create(float duration, float scale) {
  return std::make_unique<ScaleTo>(duration, scale, scale);
}

std::unique_ptr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
  return std::make_unique<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  // Scaling from 1 to 3 gives 1.5 at t = 0.25; the end skips the sum and its rounding.
  if (t == 1.0f) {
    getTarget()->setScale(endX_, endY_);
  } else {
    getTarget()->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
  }
}

}  // namespace engine
