/*
 * Parses a text table of font aliases into a map and looks names up in it. Bad lines are logged
 * with their number and skipped, so one mistake does not lose the rest of the table.
 */
#include "engine/assets/FontAliases.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

std::string_view trimmed(std::string_view text) {
  const char* space = " \t\r";
  std::size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

FontAliases FontAliases::parse(std::string_view text, const std::string& sourceName) {
  FontAliases aliases;
  int lineNumber = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;

    // The comment is cut before trimming, so "A = b.ttf # note" leaves "A = b.ttf".
    line = trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    std::size_t equals = line.find('=');
    std::string_view name = trimmed(line.substr(0, equals));
    // Without an equals sign the file stays empty, which sends the line to the log below.
    std::string_view file = equals == std::string_view::npos ? std::string_view() : trimmed(line.substr(equals + 1));
    if (name.empty() || file.empty()) {
      log("font aliases %s:%d: not \"name = file\"; line skipped", sourceName.c_str(), lineNumber);
      continue;
    }
    // A name given twice keeps its last file.
    aliases.files_[std::string(name)] = std::string(file);
  }
  return aliases;
}

// The result may refer to the argument itself, so the caller must keep `name` alive while using
// it.
const std::string& FontAliases::resolve(const std::string& name) const {
  auto found = files_.find(name);
  return found == files_.end() ? name : found->second;
}

}  // namespace engine
