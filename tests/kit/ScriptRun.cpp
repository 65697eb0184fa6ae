/*
 * Runs the built app as a child process on a script and hands back its output and how it ended.
 * The public fields are read when play() starts, so they must be set before it. play() prepares
 * the arguments and environment, forks, drains one pipe until it closes or the deadline passes,
 * then reaps the child. Both folders outlive a run, which lets dump() read the files left in the
 * working folder afterwards and a second play() find the earlier data.
 */
#include "tests/kit/ScriptRun.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "engine/platform/FileUtils.h"
#include "tests/kit/ClosedPort.h"
#include "tests/kit/MakerServerSettings.h"
#include "tests/kit/ProgramCommand.h"

extern char** environ;

namespace kit {

namespace {

std::string environmentName(const std::string& key) {
  std::string name = "MIRELO4_SETTING_";
  // toupper is undefined for negative values, hence the cast through unsigned char. The key
  // "a_server_url" gives "MIRELO4_SETTING_A_SERVER_URL".
  for (char c : key) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

// The first match wins. The pointer leads into `dump`, so it is valid only while that document
// lives unchanged.
const rapidjson::Value* dumpedNode(const rapidjson::Document& dump, const std::string& name) {
  for (const rapidjson::Value& node : dump["nodes"].GetArray()) {
    if (name == node["name"].GetString()) return &node;
  }
  return nullptr;
}

std::string ScriptRun::programPath() { return binaryDir() + "/mirelo4"; }

ScriptRun::ScriptRun() {
  // One for the test process, held to its end so that no other program takes the port.
  static ClosedPort* port = new ClosedPort();
  closedBaseUrl_ = port->baseUrl();
}

ScriptRun::~ScriptRun() = default;

ScriptRun::Result ScriptRun::play(const std::string& script) {
  std::string program = programPath();
  if (!std::filesystem::exists(program)) {
    throw std::runtime_error(program + " is not built; build the mirelo4 target (the test should depend on it)");
  }
  std::string scriptFile = work_.file("script.mscript");
  writeFile(scriptFile, script);

  std::vector<std::string> argv = programCommand(program);
  argv.insert(argv.end(), {"--data-dir", data_.path(), "--script", scriptFile});
  if (display.empty()) argv.push_back("--headless");
  if (passRunOptions) {
    argv.insert(argv.end(), {"--seed", std::to_string(seed), "--now", std::to_string(now), "--start", start});
  }
  // The caller's own options come last, after the ones set here.
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::string makerAddress = makerServer.empty() ? closedBaseUrl_ : makerServer;
  // The run's own entries first: the first of a name is the one a program reads. UTC, so local times are the
  // same on every machine.
  std::vector<std::string> environment = {"TZ=UTC"};
  if (!display.empty()) environment.push_back("DISPLAY=" + display);
  for (const std::string& key : makerServerSettingKeys()) {
    environment.push_back(environmentName(key) + "=" + makerAddress);
  }
  for (char** entry = environ; *entry; ++entry) environment.push_back(*entry);

  // These pointers lead into the strings above, so neither vector may change from here on. They
  // are built before the fork because allocating memory in the child is not async-signal-safe.
  std::vector<char*> argvPointers;
  for (std::string& argument : argv) argvPointers.push_back(argument.data());
  argvPointers.push_back(nullptr);
  std::vector<char*> environmentPointers;
  for (std::string& entry : environment) environmentPointers.push_back(entry.data());
  environmentPointers.push_back(nullptr);

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit changes; without a requested size the child keeps the one this process
  // has.
  if (fileSizeLimitBytes > 0) limit.rlim_cur = fileSizeLimitBytes;
  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe for the app's output");
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot start " + program);
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    close(output[0]);
    close(output[1]);
    if (chdir(work_.path().c_str()) != 0) _exit(126);
    if (limit.rlim_cur != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    // execve does not search PATH, so the first word must be a path. On success it does not
    // return; exit code 127 then means the program could not be started, and 126 that its setup
    // failed.
    execve(argvPointers[0], argvPointers.data(), environmentPointers.data());
    _exit(127);
  }
  // The parent must drop its copy of the write end, or read() would never report the end of the
  // output.
  close(output[1]);

  Result result;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeoutSeconds);
  bool timedOut = false;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      kill(pid, SIGKILL);
      break;
    }
    pollfd reading{output[0], POLLIN, 0};
    // A timeout or an interrupted wait goes back to the deadline check, which alone decides when
    // to kill.
    if (poll(&reading, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    ssize_t got = read(output[0], buffer, sizeof buffer);
    if (got <= 0) break;
    result.output.append(buffer, static_cast<std::size_t>(got));
  }
  close(output[0]);
  int status = 0;
  // Reaps the child on both ways out of the loop, so a killed run leaves no zombie.
  waitpid(pid, &status, 0);
  if (timedOut) ADD_FAILURE() << "mirelo4 ran over " << kTimeoutSeconds << " s and was killed:\n" << result.output;
  // Just one of the two applies: a run ended by a signal keeps exitCode at -1, and a normal exit
  // keeps signal at 0.
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

rapidjson::Document ScriptRun::dump(const std::string& file) const {
  rapidjson::Document document;
  // A missing file reads as empty text, which is not an object and so fails the test the same way
  // as bad JSON.
  std::string text = engine::FileUtils::readFile(work_.file(file)).value_or("");
  document.Parse(text.c_str());
  if (!document.IsObject()) ADD_FAILURE() << file << " is not a JSON object:\n" << text;
  return document;
}

}  // namespace kit
