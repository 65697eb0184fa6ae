#include "platform/desktop/DesktopDelegate.h"

#include <cstdlib>

#include "engine/scene/Scene.h"
#include "frame/launch/SplashScene.h"

// Runs after the game context's start-up and before any screen exists.
engine::RefPtr<engine::Scene> DesktopDelegate::firstScene() {
  if (options_.seed) srand48(*options_.seed);
  if (!screen_.create) return AppDelegate::firstScene();
  SplashScene::preloadSheets();
  return screen_.create(options_);
}
