#pragma once

#include <future>
#include <memory>

#include "engine/assets/PictureData.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/ApplicationDelegate.h"

namespace engine {
class GLView;
class Scene;
}  // namespace engine

// The game as the engine starts it: at launch the view, the design resolution, the game context in release
// mode and the splash; on leaving the foreground sound, animation and ads pause and three reminders are
// scheduled; on returning everything resumes, the reminders are cancelled and, on every second counted
// return from the fourth on, a resume interstitial is asked for.
class AppDelegate : public engine::ApplicationDelegate {
 public:
  static constexpr const char* kViewName = "RadoreV";
  // Frames squarer than this (height over width) keep the design height, taller ones its width.
  static constexpr float kFixedWidthFromRatio = 1.5f;
  static constexpr double kFrameInterval = 1.0 / 60.0;
  static constexpr const char* kArtworkFolder = "artworks";

  // The design resolution (Game::SCREEN_BASE_SIZE) with the policy the view's frame calls for.
  static void setDesignResolution(engine::GLView& view);
  // The three reminders for a departure at that local time, through the notification manager.
  static void scheduleReminders(int hour, int minute);

  engine::GLContextAttributes glContextAttributes() const override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  int getResumeCount() const { return resumeCount_; }

 protected:
  // The scene the launch runs first: the splash. The desktop app opens another screen here when asked to.
  virtual engine::RefPtr<engine::Scene> firstScene();
  // Whether firstScene() gives the splash, whose picture is then decoded while the game context starts.
  virtual bool firstSceneIsSplash() const { return true; }

 private:
  // The splash picture's pixels, decoding on another thread; nothing when they are not wanted.
  std::future<std::shared_ptr<engine::PictureData>> decodeSplashPicture() const;

  // A counted return above this and even may show a resume interstitial: the 4th, 6th, 8th ...
  static constexpr int kResumeInterstitialAbove = 2;

  int resumeCount_ = 0;
};
