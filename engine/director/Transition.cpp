/*
 * Raises a negative duration to zero, and sets the scene pair and progress afresh at begin().
 */
#include "engine/director/Transition.h"

#include <algorithm>

namespace engine {

Transition::Transition(float duration) : duration_(std::max(duration, 0.0f)) {}

void Transition::begin(Scene* outgoing, Scene* incoming) {
  outgoing_ = outgoing;
  incoming_ = incoming;
  progress_ = 0.0f;
}

}  // namespace engine
