/*
 * Runs a program from the build folder through the shell and hands back its combined output and
 * exit code. runTool has builtTool check that the program exists, quotes each word for the command
 * line, and reads the pipe to its end before closing it for the status.
 */
#include "tests/tools/RunTool.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "tests/kit/ProgramCommand.h"
#include "tests/kit/TempFolder.h"

namespace tools_test {

namespace {
std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  // A single quote can't stand inside single quotes, so it closes them, adds \' and reopens them:
  // it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
}  // namespace

std::string builtTool(const std::string& name) {
  std::string path = kit::binaryDir() + "/" + name;
  if (!std::filesystem::exists(path)) throw std::runtime_error(path + " is not built; build the target " + name);
  return path;
}

ToolRun runTool(const std::string& name, const std::vector<std::string>& arguments) {
  std::string command;
  for (const std::string& word : kit::programCommand(builtTool(name))) command += shellQuoted(word) + " ";
  for (const std::string& argument : arguments) command += shellQuoted(argument) + " ";
  command += "2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  ToolRun run{-1, ""};
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
  int status = pclose(pipe);
  // -1 marks a command that did not exit normally; exit codes run from 0 to 255.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace tools_test
