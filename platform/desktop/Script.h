#pragma once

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

// The commands of a script's text, or nothing with "line N: reason" in error. Blank lines and lines starting
// with # are skipped.
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string& error);
