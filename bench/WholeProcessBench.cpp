// The app as whole processes, played as CI plays scripts (kit::ScriptRun: headless, every maker server on a
// closed loopback port).
//
// StartToFirstFrame: from starting the process to its end after the first frame (an empty script ends
// after it), against its floor in the same run, in turn: a trivial SDL program drawing one frame
// offscreen (mirelo4-first-frame-floor). Goal: floor_ratio at most 3.
//
// HeadlessScriptSpeed: game time per wall time of a script of three runs (from the screenshots'
// record-screen script, without its screenshots). Its floor is real time: floor_ratio is wall time over
// game time, the goal at most 0.01 (100 times real time).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/kit/ScriptRun.h"
#include "tests/kit/TempFolder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60.0;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// Seconds from spawning the program to reaping it; negative when it did not run to a clean end.
double timeProcess(const std::string& program) {
  Clock::time_point start = Clock::now();
  pid_t pid = 0;
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1.0;
  int status = 0;
  waitpid(pid, &status, 0);
  double seconds = secondsSince(start);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1.0;
}

double timeScript(kit::ScriptRun& run, const std::string& script, benchmark::State& state) {
  Clock::time_point start = Clock::now();
  kit::ScriptRun::Result result = run.play(script);
  double seconds = secondsSince(start);
  if (result.exitCode != 0) state.SkipWithError(("the app failed: " + result.output).c_str());
  return seconds;
}

void StartToFirstFrame(benchmark::State& state) {
  const std::string floorProgram = kit::binaryDir() + "/bench/mirelo4-first-frame-floor";
  std::vector<double> ours;
  std::vector<double> floor;
  for (auto _ : state) {
    kit::ScriptRun run;
    ours.push_back(timeScript(run, "", state));
    state.SetIterationTime(ours.back());
    floor.push_back(timeProcess(floorProgram));
    if (floor.back() < 0.0) return state.SkipWithError(("cannot run " + floorProgram).c_str());
  }
  state.counters["floor ms"] = median(floor) * 1000.0;
  state.counters["floor_ratio"] = median(ours) / median(floor);
}
BENCHMARK(StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The script's lines and the game seconds they take: each line runs after a frame, a wait for its seconds.
std::string recordScreenScript(double& gameSeconds) {
  std::ifstream file(kit::sourceDir() + "/scripts/screenshots/record-screen.mscript");
  std::string line;
  std::string script;
  gameSeconds = 0.0;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("screenshot ", 0) == 0) continue;
    script += line + "\n";
    gameSeconds += kFrameSeconds;
    if (line.rfind("wait ", 0) == 0) gameSeconds += std::stod(line.substr(5));
  }
  return script;
}

void HeadlessScriptSpeed(benchmark::State& state) {
  double gameSeconds = 0.0;
  const std::string script = recordScreenScript(gameSeconds);
  if (script.empty()) return state.SkipWithError("no scripts/screenshots/record-screen.mscript");
  std::vector<double> wall;
  for (auto _ : state) {
    kit::ScriptRun run;
    run.start = "game";
    wall.push_back(timeScript(run, script, state));
    state.SetIterationTime(wall.back());
  }
  state.counters["game s"] = gameSeconds;
  state.counters["times real time"] = gameSeconds / median(wall);
  state.counters["floor_ratio"] = median(wall) / gameSeconds;
}
BENCHMARK(HeadlessScriptSpeed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
