#pragma once

#include <memory>
#include <string>

#include "platform/desktop/DesktopOptions.h"

namespace engine {
class ApplicationDelegate;
class Renderer;
}  // namespace engine
class DesktopCommonFunction;

// The desktop app: it sets up the folders and the device side, then runs a delegate in a window with sound,
// or headless on an offscreen surface without, stepping the director at its frame interval until the window
// closes or the frames are drawn. A problem that stops it prints one line saying what to do, and run()
// gives a non-zero exit code.
class DesktopApp {
 public:
  explicit DesktopApp(DesktopOptions options);
  // Undoes the set-up, last first.
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // The process's exit code.
  int run(engine::ApplicationDelegate& delegate);

 private:
  bool prepareFolders();
  void installDeviceSide();
  // The view of that frame, the renderer, then the delegate's launch.
  bool launch(engine::ApplicationDelegate& delegate, int width, int height, std::unique_ptr<engine::Renderer> renderer);
  int runWindowed(engine::ApplicationDelegate& delegate);
  int runHeadless(engine::ApplicationDelegate& delegate);
  // The design size, shrunk to fit the screen's usable area.
  static void fittedFrameSize(int& width, int& height);
  static int fail(const std::string& message);

  DesktopOptions options_;
  DesktopCommonFunction* device_ = nullptr;
};
