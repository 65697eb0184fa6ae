#pragma once

#include "frame/launch/AppDelegate.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/StartScreens.h"

// The game's application delegate as the desktop app runs it: the same launch and the same background and
// foreground hooks, with the two things a desktop run may ask for on top: --seed seeds the game's generator
// after the game context's start-up (which seeds it with the time), and --start opens that screen instead of
// the splash, over the sprite sheets the splash would have loaded.
class DesktopDelegate : public AppDelegate {
 public:
  DesktopDelegate(const StartScreen& screen, const DesktopOptions& options) : screen_(screen), options_(options) {}

 protected:
  engine::RefPtr<engine::Scene> firstScene() override;
  bool firstSceneIsSplash() const override { return !screen_.create; }

 private:
  const StartScreen& screen_;
  const DesktopOptions& options_;
};
