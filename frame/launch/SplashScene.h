#pragma once

#include <memory>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class SheetLoader;
}  // namespace engine

// The first screen: the splash picture, drawn at once, while every sprite sheet loads behind it; after three
// seconds a fade to the home screen. When it has gone, the cross-promotion pop-up is asked for.
class SplashScene : public engine::Layer {
 public:
  static constexpr float kShowSeconds = 3.0f;
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr const char* kPicture = "splash.png";

  static engine::RefPtr<engine::Scene> scene();
  // Every sheet of kSplashSheets at once, in order: its texture into the texture cache, its frames into the
  // sprite-frame cache (for a screen opened without the splash).
  static void preloadSheets();
  // Replaces the running scene by the home screen with a fade.
  static void gotoTitle();

  SplashScene();
  ~SplashScene() override;

  bool init() override;
  void onEnter() override;
  void onExit() override;

 private:
  void leave();

  std::unique_ptr<engine::SheetLoader> loader_;
};
