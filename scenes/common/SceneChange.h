#pragma once

#include "engine/base/RefPtr.h"

namespace engine {
class Scene;
}

// How the screens give way to one another.

// How long a change of screen takes.
inline constexpr float kSceneChangeSeconds = 0.3f;
// Replaces the running screen with `next`, fading through black.
void fadeToScene(engine::RefPtr<engine::Scene> next);
