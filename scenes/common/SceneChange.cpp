/*
 * Hands the next scene over to the director, which swaps it in with a timed fade.
 */
#include "scenes/common/SceneChange.h"

#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/scene/Scene.h"

void fadeToScene(engine::RefPtr<engine::Scene> next) {
  engine::Director::getInstance()->replaceScene(std::move(next), engine::TransitionFade::create(kSceneChangeSeconds));
}
