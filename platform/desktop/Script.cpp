#include "platform/desktop/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string printable(const std::string& text) {
  std::string shown;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(byte));
    shown += escaped;
  }
  return shown;
}

namespace {

// Longer waits are typing slips; a day of game time is already millions of frames.
constexpr double kLongestWait = 24 * 60 * 60;

std::optional<double> number(const std::string& text) {
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(text.c_str(), &end);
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
  ScriptCommand result{ScriptCommand::Kind::Kill, line, {}, {}, 0.0, engine::KeyCode::Back};
  auto wants = [&](std::size_t count, const char* usage) {
    if (arguments == count) return true;
    reason = std::string("usage: ") + usage;
    return false;
  };
  if (verb == "tap") {
    if (arguments == 1) {
      result.kind = ScriptCommand::Kind::TapName;
      result.text = words[1];
      return result;
    }
    if (!wants(2, "tap X Y (design points) or tap NAME")) return std::nullopt;
    std::optional<double> x = number(words[1]);
    std::optional<double> y = number(words[2]);
    if (!x || !y) {
      reason = "tap X Y takes two numbers, not \"" + printable(words[1] + " " + words[2]) + "\"";
      return std::nullopt;
    }
    result.kind = ScriptCommand::Kind::TapPoint;
    result.point = engine::Vec2(static_cast<float>(*x), static_cast<float>(*y));
    return result;
  }
  if (verb == "wait") {
    if (!wants(1, "wait SECONDS")) return std::nullopt;
    std::optional<double> seconds = number(words[1]);
    if (!seconds || *seconds < 0 || *seconds > kLongestWait) {
      reason = "wait takes seconds from 0 to " + std::to_string(static_cast<int>(kLongestWait)) + ", not \"" +
               printable(words[1]) + "\"";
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
      reason = "key takes back, menu, left or right, not \"" + printable(words[1]) + "\"";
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
  reason = "unknown command \"" + printable(verb) +
           "\"; the commands are tap, wait, key, background, foreground, screenshot, dump and kill";
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string& error) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines(text);
  std::string content;
  for (int line = 1; std::getline(lines, content); ++line) {
    std::istringstream split(content);
    std::vector<std::string> words;
    for (std::string word; split >> word;) words.push_back(word);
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

std::optional<std::string> readScriptFile(const std::string& path, std::string& error) {
  const std::string shown = printable(path);
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    error = "cannot read the script " + shown + "; check the path (relative to the current folder)";
    return std::nullopt;
  }
  if (std::filesystem::is_directory(status)) {
    error = "the script " + shown + " is a folder; give the script file in it";
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error = "the script " + shown + " is not a plain file (a device or a pipe); give a script file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + shown + "; check that it can be read";
    return std::nullopt;
  }
  // Read one byte past the limit, so a file that grew after the check is refused all the same.
  std::string text(kLongestScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kLongestScriptBytes) {
    error = "the script " + shown + " is larger than " + std::to_string(kLongestScriptBytes / 1024) +
            " KB; a script is a list of commands, one a line";
    return std::nullopt;
  }
  return text;
}
