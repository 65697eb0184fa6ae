#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/RecordFile.h"
#include "platform/desktop/Script.h"
#include "platform/sdl/InputHooks.h"

struct DesktopOptions;

// Writes what the game receives as a script that plays it back (docs/script.md, "Recording a run"): the
// options the run needs on the first line, then every command in the order the game got it, with a wait for
// the time between two. Time counts in whole frames of the director's interval from the end of the first
// frame, where a script's first line runs, so a headless replay gives each command the frame it came in (a
// window's uneven frames round to the nearest). Each line is flushed as it is written: a crash or a kill still
// leaves the way to it.
class ScriptRecorder : public InputRecorder {
 public:
  // Empties `path` to start; nothing, with a message saying what to do, when it cannot be written.
  static std::unique_ptr<ScriptRecorder> create(const std::string& path, std::string& error);
  // Ends with a wait for the time since the last command, so a replay lasts as long as the run.
  ~ScriptRecorder();
  ScriptRecorder(const ScriptRecorder&) = delete;
  ScriptRecorder& operator=(const ScriptRecorder&) = delete;

  // The first line, "#! --seed ...".
  void writeOptions(const std::vector<std::string>& options);
  // The time the app loop moved the game on by, once a frame.
  void passTime(double seconds);
  void record(const InputEvent& event) override;

 private:
  explicit ScriptRecorder(std::string path) : file_(std::move(path)) {}
  void writeWait();
  void record(const ScriptCommand& command);

  RecordFile file_;
  bool firstFramePassed_ = false;
  double time_ = 0.0;
  long long framesWritten_ = 0;
};

// The options a recording's first line gives to play a run of `options` back: its seed, clock, start screen
// (and gallery page), the language it ran in and the frame size in pixels it was drawn at.
std::vector<std::string> playbackOptions(const DesktopOptions& options, int language, int width, int height);
