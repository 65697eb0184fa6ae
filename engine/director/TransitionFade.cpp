/*
 * Draws one scene at a time under a black rectangle over the visible area, its opacity following
 * progress, so the scenes swap while the screen is fully black.
 */
#include "engine/director/TransitionFade.h"

#include <cmath>

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

std::unique_ptr<TransitionFade> TransitionFade::create(float duration) {
  return std::make_unique<TransitionFade>(duration);
}

void TransitionFade::visit(Renderer& renderer) {
  bool firstHalf = progress() < 0.5f;
  Scene* shown = firstHalf ? outgoing() : incoming();
  if (shown) shown->visit(renderer, VisitState());
  // Progress 0.25 gives 0.5, so alpha 128; at 0.5 the incoming scene is already chosen, under
  // alpha 255.
  float darkness = firstHalf ? progress() * 2.0f : (1.0f - progress()) * 2.0f;
  Director* director = Director::getInstance();
  RectCommand black;
  black.size = director->getVisibleSize();
  black.transform = AffineTransform::translation(director->getVisibleOrigin().x, director->getVisibleOrigin().y);
  black.color = Color4B(0, 0, 0, static_cast<std::uint8_t>(std::lround(darkness * 255.0f)));
  renderer.drawRect(black);
}

}  // namespace engine
