#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {
class Widget;
}

// The more-apps screen, pushed by the home screen: a header, a back button and, while the screen is
// entered, the ads manager's more-apps page under the header.
class MoreAppScene : public engine::Scene {
 public:
  static constexpr int kHeaderZOrder = 2000;
  static constexpr int kBackZOrder = 3000;
  // The back button's distance from the top-right corner.
  static constexpr float kBackInset = 6.0f;

  // A plain scene holding a new MoreAppScene.
  static engine::RefPtr<engine::Scene> scene();
  static engine::RefPtr<MoreAppScene> create();

  bool init() override;
  void onEnter() override;
  void onExitTransitionDidStart() override;
  void update(float dt) override;

  // Disables the back button (it works once), plays the click and goes back.
  void closeBtnCallback(engine::Widget* sender);
};
