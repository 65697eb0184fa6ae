/*
 * Slides the incoming scene by changing its own position, which is why begin() stores that
 * position and end() puts it back.
 */
#include "engine/director/TransitionMoveInFromBottom.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

std::unique_ptr<TransitionMoveInFromBottom> TransitionMoveInFromBottom::create(float duration) {
  return std::make_unique<TransitionMoveInFromBottom>(duration);
}

void TransitionMoveInFromBottom::begin(Scene* outgoing, Scene* incoming) {
  Transition::begin(outgoing, incoming);
  restingPosition_ = incoming->getPosition();
  travel_ = Director::getInstance()->getWinSize().height;
  // Moves the scene off screen before any draw; it needs the two values set above.
  update(0.0f);
}

void TransitionMoveInFromBottom::update(float progress) {
  Transition::update(progress);
  // With travel_ 640, progress 0.25 leaves the scene 480 below its resting place.
  incoming()->setPosition(restingPosition_ - Vec2(0.0f, travel_ * (1.0f - progress)));
}

void TransitionMoveInFromBottom::visit(Renderer& renderer) {
  if (outgoing()) outgoing()->visit(renderer, VisitState());
  incoming()->visit(renderer, VisitState());
}

void TransitionMoveInFromBottom::end() { incoming()->setPosition(restingPosition_); }

}  // namespace engine
