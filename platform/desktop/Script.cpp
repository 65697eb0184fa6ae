/*
 * Turns a script's text into a list of commands without running any of them. parseScript() splits
 * each line into words at white space, and command() checks the verb, the argument count and the
 * values. The first bad line ends the parse with no commands at all, so a mistake near the end is
 * found before the first tap. Names and file paths cannot contain spaces, as there is no quoting.
 */
#include "platform/desktop/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// Longer waits are typing slips; a day of game time is already millions of frames.
constexpr double kLongestWait = 24 * 60 * 60;

// Accepts only text that is a finite number as a whole: "12px" stops at the p, "1e999" is out of
// range, and "inf" is parsed but not finite.
std::optional<double> number(const std::string& text) {
  char* end = nullptr;
  // strtod sets errno on failure but does not clear it, so an old ERANGE would reject a good
  // number.
  errno = 0;
  double value = std::strtod(text.c_str(), &end);
  // Empty text needs its own check, because there `end` already points at the terminator.
  if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<engine::KeyCode> keyNamed(const std::string& name) {
  if (name == "back") return engine::KeyCode::Back;
  if (name == "menu") return engine::KeyCode::Menu;
  if (name == "left") return engine::KeyCode::Left;
  if (name == "right") return engine::KeyCode::Right;
  return std::nullopt;
}

// The command of one line's words, or nothing with the reason in `reason`.
std::optional<ScriptCommand> command(const std::vector<std::string>& words, int line, std::string& reason) {
  const std::string& verb = words[0];
  std::size_t arguments = words.size() - 1;
  // The kind here is only a starting value; each branch below sets its own before returning.
  ScriptCommand result{ScriptCommand::Kind::Kill, line, {}, {}, 0.0, engine::KeyCode::Back};
  auto wants = [&](std::size_t count, const char* usage) {
    if (arguments == count) return true;
    reason = std::string("usage: ") + usage;
    return false;
  };
  if (verb == "tap") {
    // A single argument is taken as a name even if it is a number: "tap 5" taps the node named 5.
    if (arguments == 1) {
      result.kind = ScriptCommand::Kind::TapName;
      result.text = words[1];
      return result;
    }
    if (!wants(2, "tap X Y (design points) or tap NAME")) return std::nullopt;
    std::optional<double> x = number(words[1]);
    std::optional<double> y = number(words[2]);
    if (!x || !y) {
      reason = "tap X Y takes two numbers, not \"" + words[1] + " " + words[2] + "\"";
      return std::nullopt;
    }
    result.kind = ScriptCommand::Kind::TapPoint;
    result.point = engine::Vec2(static_cast<float>(*x), static_cast<float>(*y));
    return result;
  }
  if (verb == "wait") {
    if (!wants(1, "wait SECONDS")) return std::nullopt;
    std::optional<double> seconds = number(words[1]);
    // Both ends are allowed, so 0 and 86400 pass.
    if (!seconds || *seconds < 0 || *seconds > kLongestWait) {
      reason = "wait takes seconds from 0 to " + std::to_string(static_cast<int>(kLongestWait)) + ", not \"" +
               words[1] + "\"";
      return std::nullopt;
    }
    result.kind = ScriptCommand::Kind::Wait;
    result.seconds = *seconds;
    return result;
  }
  if (verb == "key") {
    if (!wants(1, "key back|menu|left|right")) return std::nullopt;
    std::optional<engine::KeyCode> key = keyNamed(words[1]);
    if (!key) {
      reason = "key takes back, menu, left or right, not \"" + words[1] + "\"";
      return std::nullopt;
    }
    result.kind = ScriptCommand::Kind::Key;
    result.key = *key;
    return result;
  }
  if (verb == "screenshot" || verb == "dump") {
    if (!wants(1, verb == "dump" ? "dump FILE" : "screenshot FILE")) return std::nullopt;
    result.kind = verb == "dump" ? ScriptCommand::Kind::Dump : ScriptCommand::Kind::Screenshot;
    result.text = words[1];
    return result;
  }
  // The verbs without arguments; the name doubles as the usage text, so "kill now" gives "usage:
  // kill".
  static const std::pair<const char*, ScriptCommand::Kind> kBare[] = {
      {"background", ScriptCommand::Kind::Background},
      {"foreground", ScriptCommand::Kind::Foreground},
      {"kill", ScriptCommand::Kind::Kill},
  };
  for (const auto& [name, kind] : kBare) {
    if (verb != name) continue;
    if (!wants(0, name)) return std::nullopt;
    result.kind = kind;
    return result;
  }
  reason = "unknown command \"" + verb +
           "\"; the commands are tap, wait, key, background, foreground, screenshot, dump and kill";
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string& error) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines(text);
  std::string content;
  // Blank and comment lines are counted too, so the number in an error matches the line in the
  // file.
  for (int line = 1; std::getline(lines, content); ++line) {
    std::istringstream split(content);
    std::vector<std::string> words;
    // The carriage return of a Windows line ending is white space and disappears here.
    for (std::string word; split >> word;) words.push_back(word);
    // A # starts a comment only at the first word: "tap a #x" is read as two arguments and fails
    // as not being numbers.
    if (words.empty() || words[0][0] == '#') continue;
    std::string reason;
    std::optional<ScriptCommand> parsed = command(words, line, reason);
    if (!parsed) {
      error = "line " + std::to_string(line) + ": " + reason;
      return std::nullopt;
    }
    commands.push_back(*parsed);
  }
  return commands;
}
