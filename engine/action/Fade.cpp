#include "engine/action/Fade.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<FadeTo> FadeTo::create(float duration, std::uint8_t opacity) {
  return std::make_unique<FadeTo>(duration, opacity);
}

std::unique_ptr<FadeIn> FadeIn::create(float duration) { return std::make_unique<FadeIn>(duration); }

std::unique_ptr<FadeOut> FadeOut::create(float duration) { return std::make_unique<FadeOut>(duration); }

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getOpacity();
}

// Eased progress may overshoot 0 to 1 on the way, so the value is clamped to a byte.
void FadeTo::update(float t) {
  if (t == 1.0f) {
    getTarget()->setOpacity(to_);
    return;
  }
  float opacity = static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * t;
  getTarget()->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(opacity), 0L, 255L)));
}

}  // namespace engine
