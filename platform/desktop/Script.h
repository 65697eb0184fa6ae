#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/director/KeyCode.h"

// Longer waits (and drags) are typing slips; a day of game time is already millions of frames.
inline constexpr double kLongestScriptWait = 24 * 60 * 60;

// One line of a desktop script (docs/script.md lists the language).
struct ScriptCommand {
  enum class Kind {
    TapPoint,
    TapName,
    Drag,
    FingerDown,
    FingerMove,
    FingerUp,
    Wheel,
    Wait,
    Key,
    Background,
    Foreground,
    Screenshot,
    Dump,
    Kill
  };

  Kind kind;
  int line;
  // TapPoint, the finger's steps and Wheel: design point; Drag: where it starts.
  engine::Vec2 point;
  // TapName: the node's name; Screenshot and Dump: the file.
  std::string text;
  // Wait and Drag: seconds.
  double seconds = 0.0;
  engine::KeyCode key = engine::KeyCode::Back;
  // Drag: where it ends.
  engine::Vec2 to;
  // Wheel: notches, positive towards the top of the content.
  float notches = 0.0f;
  // Whether the line named its point: a wheel turn without one goes to the middle of the screen.
  bool hasPoint = false;
};

// The commands of a script's text, or nothing with "line N: reason" in error. Blank lines and lines starting
// with # are skipped.
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string& error);

// The line that reads back as `command` (its line number aside): design points exactly, seconds to the
// microsecond.
std::string formatScriptCommand(const ScriptCommand& command);

// The app's options of a script's first line "#! --start game --lang ja" (none without such a line), or nothing
// with "line 1: reason" in error when it names an option a script may not set. A script may set how the run
// starts (--seed, --now, --start, --page, --lang, --size), never where it reads or writes.
std::optional<std::vector<std::string>> parseScriptOptions(const std::string& text, std::string& error);

// The first line that gives those options.
std::string formatScriptOptions(const std::vector<std::string>& options);
