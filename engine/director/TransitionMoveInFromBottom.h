#pragma once

#include <memory>

#include "engine/base/Vec2.h"
#include "engine/director/Transition.h"

namespace engine {

// The incoming scene slides up from below the screen over the outgoing one, which
// stays still underneath.
class TransitionMoveInFromBottom : public Transition {
 public:
  static std::unique_ptr<TransitionMoveInFromBottom> create(float duration);
  explicit TransitionMoveInFromBottom(float duration) : Transition(duration) {}

  void begin(Scene* outgoing, Scene* incoming) override;
  void update(float progress) override;
  void visit(Renderer& renderer) override;
  void end() override;

 private:
  Vec2 restingPosition_;
  float travel_ = 0.0f;
};

}  // namespace engine
