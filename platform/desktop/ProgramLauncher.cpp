/*
 * Starts programs with posix_spawnp and remembers their process ids, so that each launch can first
 * reap the children that have ended.
 */
#include "platform/desktop/ProgramLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"

extern char** environ;

namespace {
std::vector<pid_t>& children() {
  static std::vector<pid_t> running;
  return running;
}

void reapEnded() {
  auto& running = children();
  // With WNOHANG, waitpid gives 0 while a child runs; its id or -1 takes it off the list.
  running.erase(
      std::remove_if(running.begin(), running.end(), [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; }),
      running.end());
}
}  // namespace

bool launchProgram(const std::vector<std::string>& argv) {
  reapEnded();
  if (argv.empty()) return false;
  std::vector<char*> arguments;
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  // The argument array must end with a null pointer.
  arguments.push_back(nullptr);
  pid_t child = 0;
  // The error number is the return value; errno is not used.
  int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ);
  if (error != 0) {
    engine::log("desktop: cannot start %s: %s", argv[0].c_str(), std::strerror(error));
    return false;
  }
  children().push_back(child);
  return true;
}
