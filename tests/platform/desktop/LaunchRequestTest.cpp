/*
 * Checks how the command line and the first line of a script are merged into one launch request,
 * or refused with an error text. The fixture writes the script into a temporary folder and passes
 * it with the data folder, so a test supplies just the script's text and extra arguments. Refusals
 * are judged by the returned value and by the message, which must name the file at fault.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "platform/desktop/LaunchRequest.h"
#include "tests/kit/TempFolder.h"

namespace {

class LaunchRequestTest : public testing::Test {
 protected:
  // The app's arguments for a script of that text, with `more` after them.
  std::vector<std::string> playing(const std::string& text, const std::vector<std::string>& more = {}) {
    // Each call writes over the same file, so a test can go through several scripts under one
    // path.
    kit::writeFile(script, text);
    std::vector<std::string> arguments = {"--data-dir", folder.path(), "--script", script};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }

  // The folder must stay declared before the script path, whose initializer uses it: members are
  // initialized in order of declaration.
  kit::TempFolder folder;
  std::string script = folder.file("run.mscript");
};

}  // namespace

TEST_F(LaunchRequestTest, TheScriptsFirstLineGivesOptionsAndTheCommandLinesWin) {
  std::string error;
  auto request =
      readLaunchRequest(playing("#! --start game --lang ja --seed 5\ntap eat\nwait 1\n", {"--seed", "9"}), error);
  ASSERT_TRUE(request) << error;
  EXPECT_EQ(request->options.start, "game");
  EXPECT_EQ(request->options.language, engine::kLanguageJapanese);
  EXPECT_EQ(request->options.seed, 9);
  EXPECT_EQ(request->options.dataDir, folder.path());
  ASSERT_TRUE(request->script);
  // Two commands, tap and wait: the options line is not counted as one.
  EXPECT_EQ(request->script->size(), 2u);
  EXPECT_FALSE(request->options.now) << "only a recording fixes the clock";
}

TEST_F(LaunchRequestTest, AScriptThatCannotBeUsedIsRefusedWithItsFileAndLine) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"#! --data-dir /tmp/elsewhere\n", "script RUN: line 1: a script's first line may give --seed"},
      {"#! --start nowhere\n", "script RUN: line 1 with the command line: --start nowhere: no such screen"},
      {"#! --lang ja\ntap eat\nfly away\n", "script RUN: line 3: unknown command \"fly\""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(readLaunchRequest(playing(c.text), error)) << c.text;
    std::string says = c.says;
    // The real path is known only at run time, so it takes the place of RUN. Each expected text
    // must contain RUN, or replace would throw.
    says.replace(says.find("RUN"), 3, script);
    // Just the start of the message is compared, so it may go on with further detail.
    EXPECT_EQ(error.rfind(says, 0), 0u) << error;
  }
  std::string error;
  EXPECT_FALSE(readLaunchRequest({"--data-dir", folder.path(), "--script", folder.file("none.mscript")}, error));
  EXPECT_EQ(error.rfind("cannot read the script " + folder.file("none.mscript"), 0), 0u) << error;
  // A sparse file: it takes no room, as it holds nothing.
  kit::writeFile(script, "");
  // One byte past the limit.
  std::filesystem::resize_file(script, kLongestScriptBytes + 1);
  EXPECT_FALSE(readLaunchRequest({"--data-dir", folder.path(), "--script", script}, error));
  EXPECT_EQ(error.rfind("the script " + script + " is larger than 16 MiB", 0), 0u) << error;
}

TEST_F(LaunchRequestTest, ARecordingFixesTheSeedAndClockLeftFreeAndWritesOverNoScript) {
  std::string error;
  // Taken before the call, and the clock is read again after it, so the recorded time must fall
  // between the two readings whatever second the test runs in.
  std::time_t before = std::time(nullptr);
  auto request = readLaunchRequest({"--data-dir", folder.path(), "--record", folder.file("rec.mscript")}, error);
  ASSERT_TRUE(request) << error;
  ASSERT_TRUE(request->options.seed);
  ASSERT_TRUE(request->options.now);
  EXPECT_GE(*request->options.now, before);
  EXPECT_LE(*request->options.now, std::time(nullptr));

  request = readLaunchRequest(
      playing("#! --seed 3\ntap eat\n", {"--now", "1700000000", "--record", folder.file("rec.mscript")}), error);
  ASSERT_TRUE(request) << error;
  // The seed came from the script and the clock from the command line; recording replaces neither.
  EXPECT_EQ(request->options.seed, 3);
  EXPECT_EQ(request->options.now, 1700000000);

  EXPECT_FALSE(readLaunchRequest(playing("tap eat\n", {"--record", script}), error));
  EXPECT_EQ(error, "--record " + script + " would write over the script it plays; record to another file");
}
