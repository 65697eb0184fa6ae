/*
 * Settles what to run before anything starts. The command line is parsed first, since it names the
 * script; readScript then parses that file and, when its first line gives options, parses both
 * sets again as one list. What is left free for a recording is filled in last, on the merged
 * options, so a seed from the script's first line counts as given.
 */
#include "platform/desktop/LaunchRequest.h"

#include <cstdint>
#include <filesystem>

#include "engine/base/Clock.h"

namespace {

// The script's commands into `request`, and its first line's options under those of `arguments`.
bool readScript(LaunchRequest& request, const std::vector<std::string>& arguments, std::string& error) {
  const std::string file = printable(request.options.script);
  std::optional<std::string> text = readScriptFile(request.options.script, error);
  if (!text) return false;
  request.script = parseScript(*text, error);
  if (!request.script) {
    // The parser's message starts at the line number, so the file's name is put before it here.
    error = "script " + file + ": " + error;
    return false;
  }
  std::optional<std::vector<std::string>> options = parseScriptOptions(*text, error);
  if (!options) {
    error = "script " + file + ": " + error;
    return false;
  }
  if (options->empty()) return true;
  // Given after the script's, the command line's options are the ones that hold.
  options->insert(options->end(), arguments.begin(), arguments.end());
  // The two lists are parsed as one, so the script's values pass the same checks as typed ones.
  std::optional<DesktopOptions> merged = parseDesktopOptions(*options, error);
  if (!merged) {
    error = "script " + file + ": line 1 with the command line: " + error;
    return false;
  }
  // The script's path survives this, as it comes from `arguments`, which are in the merged list.
  request.options = *merged;
  return true;
}

}  // namespace

std::optional<LaunchRequest> readLaunchRequest(const std::vector<std::string>& arguments, std::string& error) {
  std::optional<DesktopOptions> options = parseDesktopOptions(arguments, error);
  if (!options) return std::nullopt;
  LaunchRequest request{*options, std::nullopt};
  // Help returns before the script is opened, so a bad script cannot hide it.
  if (options->help) return request;
  if (!options->script.empty() && !readScript(request, arguments, error)) return std::nullopt;

  DesktopOptions& chosen = request.options;
  if (chosen.record.empty()) return request;
  std::error_code ignored;
  // Compares the files themselves, so another spelling of the path or a link is caught too. When
  // the record file does not exist yet the call gives false, and the recording goes ahead.
  if (!chosen.script.empty() && std::filesystem::equivalent(chosen.record, chosen.script, ignored)) {
    error = "--record " + chosen.record + " would write over the script it plays; record to another file";
    return std::nullopt;
  }
  // Nothing has pinned the clock yet: this is the system's time.
  const std::int64_t now = engine::Clock::now();
  // Each is filled only if free: with --seed 5 given, the seed stays 5 and just the clock is
  // fixed.
  if (!chosen.seed) chosen.seed = now;
  if (!chosen.now) chosen.now = now;
  return request;
}
