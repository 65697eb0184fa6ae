// A run recorded with --record on the built app, headless, then played back from the recording alone.
#include <gtest/gtest.h>
#include <signal.h>

#include <cctype>
#include <sstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "tests/kit/ScriptRun.h"

namespace {

// Three days of leaving the food (the wanderer starves), the record screen from the death screen, home, the
// back key's dialog and the back key again, then the collection's grid dragged fast (so it glides on) and turned
// by the wheel.
constexpr const char* kRun =
    "wait 3\ntap dontEat\nwait 2\ntap nextDay\nwait 3\ntap dontEat\nwait 2\ntap nextDay\nwait 3\ntap dontEat\n"
    "wait 3\ntap record\nwait 1\ntap record.home\nwait 1\nkey back\nwait 0.5\nkey back\ntap record\nwait 1\n"
    "tap record.tab.collection\nwait 0.5\ndump before.json\ndrag 320 300 320 600 0.2\nwait 0.1\nwheel -1\n"
    "wait 2\ndump after.json\n";

std::string recordingOf(const kit::ScriptRun& run) {
  return engine::FileUtils::readFile(run.workFolder().file("recording.mscript")).value_or("");
}

}  // namespace

TEST(RecordedRunTest, ARecordingPlaysBackAloneToTheSameGameAndScreen) {
  kit::ScriptRun recorded;
  recorded.start = "game";
  recorded.arguments = {"--record", recorded.workFolder().file("recording.mscript")};
  kit::ScriptRun::Result result = recorded.play(kRun);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  std::string recording = recordingOf(recorded);
  EXPECT_EQ(recording.rfind("#! --seed 1 --now " + std::to_string(kit::kPinnedNow) + " --start game --lang ", 0), 0u)
      << recording;
  // The drag as the finger's steps; the wheel at the middle of the screen.
  for (const char* line :
       {"\nfinger down 320 300\n", "\nfinger up 320 600\n", "\nkey back\n", "\nwheel -1 320 480\n"}) {
    EXPECT_NE(recording.find(line), std::string::npos) << line << " in:\n" << recording;
  }
  // A tap by name is written at the point it tapped.
  std::istringstream lines(recording);
  int taps = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("tap ", 0) != 0) continue;
    ++taps;
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(line[4]))) << line;
  }
  EXPECT_EQ(taps, 9);
  rapidjson::Document before = recorded.dump("before.json");
  rapidjson::Document after = recorded.dump("after.json");
  EXPECT_NE(before["nodes"], after["nodes"]) << "the drag and the wheel moved the grid";

  kit::ScriptRun replayed;
  replayed.passRunOptions = false;
  result = replayed.play(recording + "dump replayed.json\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  rapidjson::Document replay = replayed.dump("replayed.json");
  EXPECT_EQ(replay["scene"], after["scene"]);
  EXPECT_EQ(replay["game"], after["game"]);
  EXPECT_EQ(replay["nodes"], after["nodes"]);
  EXPECT_GT(after["game"]["records"].Size(), 0u);
}

TEST(RecordedRunTest, AKilledRunLeavesItsRecordingUpToTheKill) {
  kit::ScriptRun run;
  run.start = "game";
  run.arguments = {"--record", run.workFolder().file("recording.mscript")};
  kit::ScriptRun::Result result = run.play("wait 3\ntap dontEat\nwait 0.5\nkill\n");
  EXPECT_EQ(result.signal, SIGKILL) << result.output;
  std::string recording = recordingOf(run);
  std::string afterFirstLine = recording.substr(recording.find('\n') + 1);
  // The tap at the point of dontEat, and nothing after it: the kill came within the half second's wait.
  EXPECT_EQ(afterFirstLine.rfind("wait 3\ntap ", 0), 0u) << recording;
  EXPECT_EQ(afterFirstLine.find('\n', afterFirstLine.find("tap ")), afterFirstLine.size() - 1) << recording;
}
