#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/kit/PinnedNow.h"
#include "tests/kit/TempFolder.h"

namespace kit {

// The built desktop app playing a script headless, as CI runs it (docs/script.md):
//   mirelo4 --headless --seed N --now T --data-dir <data> --start SCREEN --script <file>
// in a fresh working folder, so the script's `dump state.json` and `screenshot shot.png` land there.
//
//   kit::ScriptRun run;
//   kit::ScriptRun::Result result = run.play("tap next\ndump state.json\n");
//   ASSERT_EQ(result.exitCode, 0) << result.output;
//   rapidjson::Document state = run.dump("state.json");
//
// Every maker-server address of the settings (kit::makerServerSettingKeys) points at `makerServer`, by default a
// closed loopback port, so no run leaves the machine; the run's time zone is UTC. The data folder lasts as long as the
// object: play() again to restart on the same progress (after a `kill`, say). A test that uses it makes its executable
// depend on the mirelo4 target.
class ScriptRun {
 public:
  static constexpr long kSeed = 1;
  // A run that takes longer is killed and fails the test.
  static constexpr int kTimeoutSeconds = 120;

  long seed = kSeed;
  std::int64_t now = kPinnedNow;
  // The --start screen: by default the app's own, the splash then the home screen.
  std::string start = "splash";
  // Scheme, host and port of a loopback maker server (kit::MakerServer::baseUrl); empty: a closed port.
  std::string makerServer;
  // False: the run gives no --seed, --now or --start, and the script's first line alone says how it starts
  // (as a recording's does).
  bool passRunOptions = true;
  // More options, as given on the command line ("--lang", "ja").
  std::vector<std::string> arguments;
  // An X display (":N", kit::Xvfb) to play in a window there instead of headless; the window's script waits in
  // real time, and the app ends only when the script kills it.
  std::string display;
  // The largest file the app may write, as `ulimit -f` sets it (bytes); 0: no limit.
  unsigned long fileSizeLimitBytes = 0;

  ScriptRun();
  ~ScriptRun();
  ScriptRun(const ScriptRun&) = delete;
  ScriptRun& operator=(const ScriptRun&) = delete;

  struct Result {
    int exitCode = -1;
    // A run ended by a signal (the script's `kill`): its number, else 0.
    int signal = 0;
    // What the app printed, stdout and stderr together.
    std::string output;
  };
  Result play(const std::string& script);

  // A JSON file the script wrote (relative to the working folder); fails the test when it is not JSON.
  rapidjson::Document dump(const std::string& file) const;
  const TempFolder& workFolder() const { return work_; }
  const TempFolder& dataFolder() const { return data_; }
  // The built program.
  static std::string programPath();

 private:
  TempFolder work_;
  TempFolder data_;
  std::string closedBaseUrl_;
};

// The node of a scene dump (a script's `dump`, SceneDump's JSON) named `name`, or null.
const rapidjson::Value* dumpedNode(const rapidjson::Document& dump, const std::string& name);

}  // namespace kit
