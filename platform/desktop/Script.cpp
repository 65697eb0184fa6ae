/*
 * Reads scripts into commands and writes commands back as script lines. readScriptFile gives the
 * text, which is then parsed twice, independently: parseScriptOptions looks at the first line
 * alone, while parseScript goes through all lines and sees that first line as a comment. The
 * format functions are the other direction and share the key and finger tables with the parser, so
 * a name is spelled the same both ways. Failures come back as an empty optional with the message
 * in the string passed in.
 */
#include "platform/desktop/Script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

// Makes text fit for a message by writing each byte outside 0x20 to 0x7E as \xNN, so control codes
// in a path or a script do not reach the terminal. It works on bytes, not characters: a UTF-8 "é"
// comes out as \xC3\xA9. A backslash is left alone, so the result cannot be turned back reliably.
std::string printable(const std::string& text) {
  std::string shown;
  for (char c : text) {
    // Where char is signed, a byte such as 0xC3 would be negative and print as more than two
    // digits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
      continue;
    }
    // Backslash, x, two digits and the terminator.
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(byte));
    shown += escaped;
  }
  return shown;
}

namespace {

// What starts a first line of options: "#! --start game".
constexpr const char* kOptionsMark = "#! ";

// The options a script's first line may set: how the run starts, so that a recording plays back with one command.
constexpr const char* kScriptOptions[] = {"--seed", "--now", "--start", "--page", "--lang", "--size"};

// Used by keyNamed to read and by formatScriptCommand to write: a key added here works both ways,
// but the usage and error texts of "key" list the names by hand.
constexpr std::pair<const char*, engine::KeyCode> kKeys[] = {
    {"back", engine::KeyCode::Back},
    {"menu", engine::KeyCode::Menu},
    {"left", engine::KeyCode::Left},
    {"right", engine::KeyCode::Right},
};

// Looked up by word when parsing and by kind when writing, so both columns must stay free of
// duplicates.
constexpr std::pair<const char*, ScriptCommand::Kind> kFingerSteps[] = {
    {"down", ScriptCommand::Kind::FingerDown},
    {"move", ScriptCommand::Kind::FingerMove},
    {"up", ScriptCommand::Kind::FingerUp},
};

// Accepts a word only if all of it is one finite number: "12px" stops before its end, "1e400"
// overflows, and "nan" and "inf" are not finite. Empty text needs its own test, because strtod
// stops right at its terminator and would pass it as 0.
std::optional<double> number(const std::string& text) {
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old value would
  // look like a failure.
  errno = 0;
  double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The design point of words[first] and words[first + 1].
std::optional<engine::Vec2> point(const std::vector<std::string>& words, std::size_t first) {
  // The indexes are not checked here; callers make sure of the word count first.
  std::optional<double> x = number(words[first]);
  std::optional<double> y = number(words[first + 1]);
  if (!x || !y) return std::nullopt;
  return engine::Vec2(static_cast<float>(*x), static_cast<float>(*y));
}

// Both ends are allowed, 0 and kLongestScriptWait; drag, which cannot take 0, refuses it itself.
std::optional<double> seconds(const std::string& text) {
  std::optional<double> value = number(text);
  if (!value || *value < 0 || *value > kLongestScriptWait) return std::nullopt;
  return value;
}

// A line's words after its command, for saying what it was given.
std::string argumentsOf(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 1; i < words.size(); ++i) text += (i > 1 ? " " : "") + words[i];
  return text;
}

std::string secondsRange() { return "from 0 to " + std::to_string(static_cast<int>(kLongestScriptWait)); }

std::optional<engine::KeyCode> keyNamed(const std::string& name) {
  for (const auto& [keyName, key] : kKeys) {
    if (name == keyName) return key;
  }
  return std::nullopt;
}

// The shortest text that reads back as exactly `value`, so a recorded point lands where it was.
std::string formatFloat(float value) {
  char text[32];
  // to_chars does not write a terminator, so the string is built from the end pointer it returns.
  // With no precision given it picks the shortest exact form: 0.1f gives "0.1", not "0.100000001".
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Fixed notation to the microsecond with the tail trimmed: 1.5 goes from "1.500000" to "1.5". The
// point stops the trimming, so 10 goes from "10.000000" to "10." and then "10", keeping its own
// zero.
std::string formatSeconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", value);
  std::string trimmed = text;
  trimmed.erase(trimmed.find_last_not_of('0') + 1);
  if (trimmed.back() == '.') trimmed.pop_back();
  return trimmed;
}

std::string formatPoint(const engine::Vec2& point) { return formatFloat(point.x) + " " + formatFloat(point.y); }

// The command of one line's words, or nothing with the reason in `reason`.
std::optional<ScriptCommand> command(const std::vector<std::string>& words, int line, std::string& reason) {
  // Needs at least one word; parseScript skips blank lines before calling.
  const std::string& verb = words[0];
  std::size_t arguments = words.size() - 1;
  ScriptCommand result{};
  result.line = line;
  // Checks the word count and, on a mismatch, leaves the usage as the reason, so callers just
  // return. It must pass before any words[n] is read.
  auto wants = [&](std::size_t count, const char* usage) {
    if (arguments == count) return true;
    reason = std::string("usage: ") + usage;
    return false;
  };
  if (verb == "tap") {
    // One word is always a name, even a number: "tap 5" taps the node named 5 rather than
    // complaining of a missing Y.
    if (arguments == 1) {
      result.kind = ScriptCommand::Kind::TapName;
      result.text = words[1];
      return result;
    }
    if (!wants(2, "tap X Y (design points) or tap NAME")) return std::nullopt;
    std::optional<engine::Vec2> at = point(words, 1);
    if (!at) {
      reason = "tap X Y takes two numbers, not \"" + printable(argumentsOf(words)) + "\"";
      return std::nullopt;
    }
    result.kind = ScriptCommand::Kind::TapPoint;
    result.point = *at;
    return result;
  }
  if (verb == "drag") {
    if (!wants(5, "drag X1 Y1 X2 Y2 SECONDS (design points)")) return std::nullopt;
    std::optional<engine::Vec2> from = point(words, 1);
    std::optional<engine::Vec2> to = point(words, 3);
    std::optional<double> length = seconds(words[5]);
    // A drag of no length in time is refused here, since seconds() lets 0 through for wait.
    if (!from || !to || !length || *length == 0) {
      reason = "drag takes two design points and its seconds, more than 0 up to " +
               std::to_string(static_cast<int>(kLongestScriptWait)) + ", not \"" + printable(argumentsOf(words)) + "\"";
      return std::nullopt;
    }
    result.kind = ScriptCommand::Kind::Drag;
    result.point = *from;
    result.to = *to;
    result.seconds = *length;
    return result;
  }
  // The short form is told apart by its count alone, so "finger down 10" lands here and fails
  // because "down" is not a number.
  if (verb == "finger" && arguments == 2) {
    std::optional<engine::Vec2> at = point(words, 1);
    if (!at) {
      reason = "finger X Y takes two numbers, not \"" + printable(argumentsOf(words)) + "\"";
      return std::nullopt;
    }
    result.kind = ScriptCommand::Kind::FingerTap;
    result.point = *at;
    return result;
  }
  if (verb == "finger") {
    if (!wants(3, "finger X Y or finger down|move|up X Y (design points)")) return std::nullopt;
    // Read before the step word is looked up; a bad word and a bad number share the one message
    // below.
    std::optional<engine::Vec2> at = point(words, 2);
    const auto* step = std::find_if(std::begin(kFingerSteps), std::end(kFingerSteps),
                                    [&](const auto& entry) { return words[1] == entry.first; });
    if (step == std::end(kFingerSteps) || !at) {
      reason = "finger takes down, move or up and two numbers, not \"" + printable(argumentsOf(words)) + "\"";
      return std::nullopt;
    }
    result.kind = step->second;
    result.point = *at;
    return result;
  }
  if (verb == "wheel") {
    // One argument passes without calling wants, which would otherwise leave a usage message for a
    // valid line. Any other count but three is refused.
    if (arguments != 1 && !wants(3, "wheel NOTCHES or wheel NOTCHES X Y (design points)")) return std::nullopt;
    std::optional<double> notches = number(words[1]);
    // Without a point a default one stands in, so that the test below fails only on a point that
    // was given and is bad. hasPoint tells the two cases apart afterwards.
    std::optional<engine::Vec2> at = arguments == 3 ? point(words, 2) : engine::Vec2();
    if (!notches || !at) {
      reason = "wheel takes its notches and an optional design point, all numbers";
      return std::nullopt;
    }
    result.kind = ScriptCommand::Kind::Wheel;
    result.notches = static_cast<float>(*notches);
    result.point = *at;
    result.hasPoint = arguments == 3;
    return result;
  }
  if (verb == "wait") {
    if (!wants(1, "wait SECONDS")) return std::nullopt;
    std::optional<double> length = seconds(words[1]);
    if (!length) {
      reason = "wait takes seconds " + secondsRange() + ", not \"" + printable(words[1]) + "\"";
      return std::nullopt;
    }
    result.kind = ScriptCommand::Kind::Wait;
    result.seconds = *length;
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
    // The path is a single word, as lines are split at white space, so it cannot contain a space.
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
    // The name doubles as the usage text: "kill now" gives "usage: kill".
    if (!wants(0, name)) return std::nullopt;
    result.kind = kind;
    return result;
  }
  reason = "unknown command \"" + printable(verb) +
           "\"; the commands are tap, drag, finger, wheel, wait, key, background, foreground, screenshot, dump "
           "and kill";
  return std::nullopt;
}

}  // namespace

// Stops at the first bad line and returns no commands at all, so a script never runs in part
// because of a typing error. Text with no commands gives an empty list, which is not a failure.
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string& error) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines(text);
  std::string content;
  // Skipped lines are counted too, so the number matches what an editor shows.
  for (int line = 1; std::getline(lines, content); ++line) {
    // Splitting at white space also drops the carriage return of a CRLF line ending.
    std::istringstream split(content);
    std::vector<std::string> words;
    for (std::string word; split >> word;) words.push_back(word);
    // Only a # that starts the first word makes a comment. In "wait 1 # pause" the rest counts as
    // arguments, and the line is refused.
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

// Gives the line that parseScript would read back as this command, without a line break. Names and
// paths are written as they are, so they must be single words to come back whole. A new kind needs
// a case here as well as a branch in command().
std::string formatScriptCommand(const ScriptCommand& command) {
  switch (command.kind) {
    case ScriptCommand::Kind::TapPoint:
      return "tap " + formatPoint(command.point);
    case ScriptCommand::Kind::TapName:
      return "tap " + command.text;
    case ScriptCommand::Kind::Drag:
      return "drag " + formatPoint(command.point) + " " + formatPoint(command.to) + " " +
             formatSeconds(command.seconds);
    case ScriptCommand::Kind::FingerTap:
      return "finger " + formatPoint(command.point);
    case ScriptCommand::Kind::FingerDown:
    case ScriptCommand::Kind::FingerMove:
    case ScriptCommand::Kind::FingerUp:
      // The three steps differ only in their word, found from the kind.
      for (const auto& [name, kind] : kFingerSteps) {
        if (kind == command.kind) return std::string("finger ") + name + " " + formatPoint(command.point);
      }
      break;
    case ScriptCommand::Kind::Wheel:
      // The point is written only if one was given, which keeps "wheel 1" from turning into "wheel
      // 1 0 0".
      return "wheel " + formatFloat(command.notches) + (command.hasPoint ? " " + formatPoint(command.point) : "");
    case ScriptCommand::Kind::Wait:
      return "wait " + formatSeconds(command.seconds);
    case ScriptCommand::Kind::Key:
      for (const auto& [name, key] : kKeys) {
        if (key == command.key) return std::string("key ") + name;
      }
      // A key missing from the table falls to the last line, whose leading # makes the parser skip
      // it.
      break;
    case ScriptCommand::Kind::Background:
      return "background";
    case ScriptCommand::Kind::Foreground:
      return "foreground";
    case ScriptCommand::Kind::Screenshot:
      return "screenshot " + command.text;
    case ScriptCommand::Kind::Dump:
      return "dump " + command.text;
    case ScriptCommand::Kind::Kill:
      return "kill";
  }
  // A key no script can name (KeyCode::Other) never reaches a script.
  return "# a key without a name";
}

// Returns names and values in turn, as they would stand on a command line. The names are checked
// here, but the values are not; that is left to whoever parses the list. A first line without the
// mark means no options rather than an error.
std::optional<std::vector<std::string>> parseScriptOptions(const std::string& text, std::string& error) {
  const std::string mark = kOptionsMark;
  std::vector<std::string> options;
  // The mark must be the very first bytes of the text, including its space.
  if (text.compare(0, mark.size(), mark) != 0) return options;
  // For "#! --start game" and a line break, the break is at 15, so 12 characters are taken from
  // position 3. Without a break find gives npos, and what remains after the subtraction is still
  // larger than any text, so substr runs to the end.
  std::istringstream words(text.substr(mark.size(), text.find('\n') - mark.size()));
  for (std::string word; words >> word;) options.push_back(word);
  // Names are at the even places: "--start game --lang ja" has 0 and 2 checked. A forgotten value
  // therefore makes the next name count as the value.
  for (std::size_t i = 0; i < options.size(); i += 2) {
    auto allowed = [&](const char* name) { return options[i] == name; };
    if (std::none_of(std::begin(kScriptOptions), std::end(kScriptOptions), allowed)) {
      error = "line 1: a script's first line may give --seed, --now, --start, --page, --lang and --size, not \"" +
              options[i] + "\"";
      return std::nullopt;
    }
    // Only the last name can lack a partner, which happens when the count is odd.
    if (i + 1 == options.size()) {
      error = "line 1: " + options[i] + " needs a value";
      return std::nullopt;
    }
  }
  return options;
}

std::string formatScriptOptions(const std::vector<std::string>& options) {
  std::string line = kOptionsMark;
  // Compares addresses, not text, to find the first word; comparing text would drop the space
  // before a later word equal to the first. An empty list never enters the loop and gives the mark
  // alone, which reads back as no options.
  for (const std::string& option : options) line += (&option == &options.front() ? "" : " ") + option;
  return line;
}

// Looks at the kind of file before opening it, because opening a pipe can block until something
// writes to it and a device may never end. Links are followed, so a link to a plain file is
// accepted.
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
  // Read in pieces up to one byte past the limit, so a file that grew after the check is refused all the same.
  std::string text;
  char piece[64 * 1024];
  // gcount decides, not the stream's state: the last, shorter piece sets the stream's fail bit but
  // still has bytes to keep. The size is tested before each read, so the text passes the limit by
  // at most one piece.
  while (text.size() <= kLongestScriptBytes && in.read(piece, sizeof piece).gcount() > 0) {
    text.append(piece, static_cast<std::size_t>(in.gcount()));
  }
  // A file of exactly the limit is accepted.
  if (text.size() > kLongestScriptBytes) {
    error = "the script " + shown + " is larger than " + std::to_string(kLongestScriptBytes / (1024 * 1024)) +
            " MiB; a script is a list of commands, one a line: check the path";
    return std::nullopt;
  }
  return text;
}
