#pragma once

#include <cstddef>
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
    // A tap as a touch screen sends it (SDL finger events); its steps below go as the mouse's finger.
    FingerTap,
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
  // TapPoint, FingerTap, the finger's steps and Wheel: design point; Drag: where it starts.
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

// Text from a script or its path as it may go into a message: bytes outside printable ASCII as \xNN, so a
// stray control byte cannot garble the terminal.
std::string printable(const std::string& text);

// Far beyond an hour of recorded play (a finger held down writes two short lines a frame); a file larger is
// not a script.
constexpr std::size_t kLongestScriptBytes = 16 * 1024 * 1024;

// The commands of a script's text, or nothing with "line N: reason" in error. Blank lines and lines starting
// with # are skipped. Bytes of the script that are not printable ASCII are shown as \xNN in error.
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
// The text of the script file at `path`, or nothing with the reason in error: a path that is not a regular
// file (a folder, a device, a pipe) is refused unread, a file over kLongestScriptBytes once that much is read.
std::optional<std::string> readScriptFile(const std::string& path, std::string& error);
