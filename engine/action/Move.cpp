#include "engine/action/Move.h"

#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<MoveBy> MoveBy::create(float duration, const Vec2& delta) {
  return std::make_unique<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveBy::update(float t) { getTarget()->setPosition(start_ + delta_ * t); }

std::unique_ptr<MoveTo> MoveTo::create(float duration, const Vec2& position) {
  return std::make_unique<MoveTo>(duration, position);
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  setDelta(end_ - target->getPosition());
}

// The end lands on the position asked for, not on start + delta with its rounding.
void MoveTo::update(float t) {
  if (t == 1.0f) {
    getTarget()->setPosition(end_);
  } else {
    MoveBy::update(t);
  }
}

}  // namespace engine
