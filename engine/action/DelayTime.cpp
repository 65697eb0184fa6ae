/*
 * Builds a wait that has a duration but changes nothing on its target.
 */
#include "engine/action/DelayTime.h"

namespace engine {

std::unique_ptr<DelayTime> DelayTime::create(float duration) { return std::make_unique<DelayTime>(duration); }

}  // namespace engine
