#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/director/KeyCode.h"

// One line of a desktop script (docs/script.md lists the language).
struct ScriptCommand {
  enum class Kind { TapPoint, TapName, Wait, Key, Background, Foreground, Screenshot, Dump, Kill };

  Kind kind;
  int line;
  // TapPoint: design point.
  engine::Vec2 point;
  // TapName: the node's name; Screenshot and Dump: the file.
  std::string text;
  // Wait: seconds.
  double seconds = 0.0;
  engine::KeyCode key = engine::KeyCode::Back;
};

// Text from a script or its path as it may go into a message: bytes outside printable ASCII as \xNN, so a
// stray control byte cannot garble the terminal.
std::string printable(const std::string& text);

// Scripts are a few hundred lines; a file much larger is not one.
constexpr std::size_t kLongestScriptBytes = 1024 * 1024;

// The commands of a script's text, or nothing with "line N: reason" in error. Blank lines and lines starting
// with # are skipped. Bytes of the script that are not printable ASCII are shown as \xNN in error.
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string& error);

// The text of the script file at `path`, or nothing with the reason in error: a path that is not a regular
// file (a folder, a device, a pipe) is refused unread, a file over kLongestScriptBytes once that much is read.
std::optional<std::string> readScriptFile(const std::string& path, std::string& error);
