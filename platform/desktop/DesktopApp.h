#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/Script.h"

namespace engine {
class ApplicationDelegate;
class Renderer;
}  // namespace engine
class DesktopDeviceSide;
class DeviceOverlay;
class ScriptRecorder;
class ScriptRunner;

// The desktop app: it sets up the folders and the device side, then runs a delegate in a window with sound,
// or headless on an offscreen surface without, stepping the director at its frame interval until the window
// closes, the frames are drawn or the script has run (--script; exit 2 at a bad line); with --record it writes
// what the game receives as a script. A problem that stops it prints one line saying what to do, and run() gives
// a non-zero exit code.
class DesktopApp {
 public:
  // The size shrunk to fit the room, keeping its shape and never coming out less tall than it was (its height
  // is rounded up), so a tall screen stays tall.
  static void fitInto(int& width, int& height, float roomWidth, float roomHeight);
  // `script`: the commands of --script, read already.
  DesktopApp(DesktopOptions options, std::optional<std::vector<ScriptCommand>> script);
  // Undoes the set-up, last first.
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // The process's exit code.
  int run(engine::ApplicationDelegate& delegate);

 private:
  bool prepareFolders();
  void installDeviceSide();
  DeviceOverlay* overlay() const;
  // The view of that frame, the renderer, the recording's first line (its size known now), then the delegate's
  // launch.
  bool launch(engine::ApplicationDelegate& delegate, int width, int height, std::unique_ptr<engine::Renderer> renderer);
  int runWindowed(engine::ApplicationDelegate& delegate);
  int runHeadless(engine::ApplicationDelegate& delegate);
  int runScriptHeadless(engine::ApplicationDelegate& delegate);
  // Moves the engine clock on when --now pinned it: time runs on from there, as the frames and waits pass.
  // The recording counts the same time.
  void passTime(double seconds);
  int scriptFailed(const ScriptRunner& runner);
  // The size shrunk, keeping its shape, to fit the screen's usable area.
  static void fitToScreen(int& width, int& height);
  static int fail(const std::string& message);

  // A script's bad line, or a failure while it runs.
  static constexpr int kScriptFailed = 2;

  DesktopOptions options_;
  std::unique_ptr<DesktopDeviceSide> deviceSide_;
  std::optional<std::vector<ScriptCommand>> script_;
  std::unique_ptr<ScriptRecorder> recorder_;
  double clockCarry_ = 0.0;
};
