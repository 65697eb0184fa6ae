#pragma once

#include <memory>

#include "engine/director/Transition.h"

namespace engine {

// Fades through black: the outgoing scene darkens to black in the first half, the
// incoming one comes up out of black in the second.
class TransitionFade : public Transition {
 public:
  static std::unique_ptr<TransitionFade> create(float duration);
  explicit TransitionFade(float duration) : Transition(duration) {}

  void visit(Renderer& renderer) override;
};

}  // namespace engine
