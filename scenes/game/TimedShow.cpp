/*
 * Turns each timed appearance into one action sequence on the node itself: wait, change, then the
 * optional callback.
 */
#include "scenes/game/TimedShow.h"

#include <utility>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Fade.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Node.h"

void runAfter(engine::Node* node, float delay, std::unique_ptr<engine::Action> action, std::function<void()> then) {
  // Filled step by step because unique pointers cannot be copied out of an initializer list.
  std::vector<std::unique_ptr<engine::Action>> steps;
  steps.push_back(engine::DelayTime::create(delay));
  steps.push_back(std::move(action));
  if (then) steps.push_back(engine::CallFunc::create(std::move(then)));
  node->runAction(std::make_unique<engine::Sequence>(std::move(steps)));
}

void showAt(engine::Node* node, float t, std::function<void()> then) {
  node->setOpacity(0);
  // A fade of 0 seconds makes the jump to full opacity an action that can wait its turn.
  runAfter(node, t, engine::FadeTo::create(0, 255), std::move(then));
}

void fadeInAt(engine::Node* node, float t, float duration, std::function<void()> then) {
  node->setOpacity(0);
  runAfter(node, t, engine::FadeIn::create(duration), std::move(then));
}
