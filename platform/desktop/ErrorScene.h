#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/platform/ApplicationDelegate.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The screen the desktop app stops at when the game cannot start (the food data file missing or unreadable, or
// no storage key that reads the store):
// what is wrong and what to do, and nothing else to tap. Closing the window ends the app.
class ErrorScene : public engine::Layer {
 public:
  static engine::RefPtr<engine::Scene> scene(const std::string& message);

  explicit ErrorScene(std::string message) : message_(std::move(message)) {}
  bool init() override;

 private:
  std::string message_;
};

// The delegate that only shows an ErrorScene: no game context starts.
class ErrorDelegate : public engine::ApplicationDelegate {
 public:
  explicit ErrorDelegate(std::string message) : message_(std::move(message)) {}
  engine::GLContextAttributes glContextAttributes() const override { return {}; }
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}

 private:
  std::string message_;
};
