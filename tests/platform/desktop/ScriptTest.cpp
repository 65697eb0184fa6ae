/*
 * Checks how a script goes from file to commands and back: readScriptFile loads the text,
 * parseScriptOptions reads the start options from its first line, parseScript turns the other
 * lines into commands, and formatScriptCommand writes a command as a line again. The three readers
 * share one way to fail: they return nothing and put the reason in the error string. Most tests
 * take their cases from tables, where a row holds a label, the input and what must come out.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/Script.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/TempFolder.h"

TEST(ScriptTest, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  std::string error;
  // The input mixes in a comment, a blank line and an indented "foreground" to show that none of
  // them upsets the reading.
  auto commands = parseScript(
      "# a run\n\ntap 320 480.5\ntap startButton\nwait 2.5\nkey back\nbackground\n  foreground\n"
      "screenshot shots/home.png\ndump out/dump.json\nkill\n",
      error);
  ASSERT_TRUE(commands) << error;
  // Stops the test on a wrong count, because the checks below index both the commands and the nine
  // expected kinds.
  ASSERT_EQ(commands->size(), 9u);
  using Kind = ScriptCommand::Kind;
  // The first two kinds come from the same word: "tap" with two numbers is a point, with one word
  // a name.
  const Kind kinds[] = {Kind::TapPoint,   Kind::TapName,    Kind::Wait, Kind::Key, Kind::Background,
                        Kind::Foreground, Kind::Screenshot, Kind::Dump, Kind::Kill};
  for (std::size_t i = 0; i < commands->size(); ++i) EXPECT_EQ((*commands)[i].kind, kinds[i]) << i;
  EXPECT_EQ((*commands)[0].line, 3);
  EXPECT_FLOAT_EQ((*commands)[0].point.y, 480.5f);
  EXPECT_EQ((*commands)[1].text, "startButton");
  EXPECT_DOUBLE_EQ((*commands)[2].seconds, 2.5);
  EXPECT_EQ((*commands)[3].key, engine::KeyCode::Back);
  EXPECT_EQ((*commands)[6].text, "shots/home.png");
  EXPECT_EQ((*commands)[8].line, 11);
}

// One script line and the value of each field it should give. Fields that the command does not use
// are zero in the row, so the test also shows that the parser leaves them at zero.
struct GestureLine {
  const char* what;
  // The line as the recorder writes it, so it reads back and formats again the same.
  const char* line;
  ScriptCommand::Kind kind;
  engine::Vec2 point;
  // Only a drag has an end point; the other rows leave it at the origin.
  engine::Vec2 to;
  double seconds;
  // The sign is the wheel's direction, and parts of a notch are allowed, as in the row with 1.5.
  float notches;
};

class ScriptGestureLine : public testing::TestWithParam<GestureLine> {};

TEST_P(ScriptGestureLine, ReadsItsDesignPointsAndFormatsBackToTheSameLine) {
  const GestureLine& c = GetParam();
  std::string error;
  auto commands = parseScript(c.line, error);
  ASSERT_TRUE(commands) << error;
  ASSERT_EQ(commands->size(), 1u);
  const ScriptCommand& command = commands->front();
  EXPECT_EQ(command.kind, c.kind);
  EXPECT_EQ(command.point, c.point);
  EXPECT_EQ(command.to, c.to);
  EXPECT_DOUBLE_EQ(command.seconds, c.seconds);
  EXPECT_FLOAT_EQ(command.notches, c.notches);
  // Needs numbers written short: 0.1 has no exact float, and printing the stored value in full
  // would give 0.100000001 and so a different line.
  EXPECT_EQ(formatScriptCommand(command), c.line);
}

using Kind = ScriptCommand::Kind;
// The numbers are picked for rounding. 213.33333 would come back changed if only six digits were
// written, and 0.116667 is seven frames of 1/60 s. A wheel line without a point must be written
// back without one, not with "0 0" added.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptGestureLine,
    testing::Values(GestureLine{"drag", "drag 320 300 320.5 700 0.5", Kind::Drag, {320, 300}, {320.5f, 700}, 0.5, 0},
                    GestureLine{"finger tap", "finger 320 480.5", Kind::FingerTap, {320, 480.5f}, {}, 0, 0},
                    GestureLine{"finger down", "finger down 12.25 -3", Kind::FingerDown, {12.25f, -3}, {}, 0, 0},
                    GestureLine{
                        "finger move", "finger move 213.33333 960", Kind::FingerMove, {213.33333f, 960}, {}, 0, 0},
                    GestureLine{"finger up", "finger up 0 0.1", Kind::FingerUp, {0, 0.1f}, {}, 0, 0},
                    GestureLine{"wheel at a point", "wheel -2 320 500", Kind::Wheel, {320, 500}, {}, 0, -2},
                    GestureLine{"wheel at the middle", "wheel 1.5", Kind::Wheel, {}, {}, 0, 1.5f},
                    GestureLine{"tap at fractions", "tap 0.3 479.9", Kind::TapPoint, {0.3f, 479.9f}, {}, 0, 0},
                    GestureLine{"wait of frames", "wait 0.116667", Kind::Wait, {}, {}, 0.116667, 0}),
    kit::CaseName());

struct BadLine {
  const char* what;
  const char* script;
  // Only the start of the message, so a row may stop before the part that repeats the input or
  // lists the limits.
  const char* error;
};

class ScriptBadLine : public testing::TestWithParam<BadLine> {};

// The reason has to begin with the line number, since that is what leads a script's writer to the
// fault.
TEST_P(ScriptBadLine, StopsWithTheLineNumberAndTheReason) {
  std::string error;
  EXPECT_FALSE(parseScript(GetParam().script, error));
  EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
}

// The number of words picks the form that is checked: "finger down 2" has two, so it is read as a
// tap at a point and fails on its numbers, while "finger left 1 2" has three and fails on its
// first word. 86401 is one second past the longest wait and the longest drag. C's strtod accepts
// "nan", so that word needs a row of its own. The last rows want bytes outside printable ASCII
// shown as \xNN, because a raw escape sequence in a message would act on the terminal.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptBadLine,
    testing::Values(BadLine{"unknown command", "wait 1\njump\n", "line 2: unknown command \"jump\""},
                    BadLine{"tap with three words", "tap 1 2 3", "line 1: usage: tap X Y"},
                    BadLine{"tap at a word", "tap x 2", "line 1: tap X Y takes two numbers"},
                    BadLine{"negative wait", "# c\nwait -1", "line 2: wait takes seconds from 0"},
                    BadLine{"wait without seconds", "wait", "line 1: usage: wait SECONDS"},
                    BadLine{"wait past a day", "wait 86401", "line 1: wait takes seconds from 0"},
                    BadLine{"wait not a number", "wait nan", "line 1: wait takes seconds"},
                    BadLine{"unknown key", "key home", "line 1: key takes back, menu, left or right"},
                    BadLine{"dump without file", "dump", "line 1: usage: dump FILE"},
                    BadLine{"kill with argument", "kill now", "line 1: usage: kill"},
                    BadLine{"drag without seconds", "drag 1 2 3 4", "line 1: usage: drag X1 Y1 X2 Y2 SECONDS"},
                    BadLine{"drag of no time", "drag 1 2 3 4 0", "line 1: drag takes two design points and its"},
                    BadLine{"drag past a day", "drag 1 2 3 4 86401", "line 1: drag takes two design points"},
                    BadLine{"drag to a name", "drag 1 2 next 4 1", "line 1: drag takes two design points"},
                    BadLine{"finger sideways", "finger left 1 2", "line 1: finger takes down, move or up"},
                    BadLine{"finger without a point", "finger down",
                            "line 1: usage: finger X Y or finger down|move|up X Y"},
                    BadLine{"a finger tap at a word", "finger down 2", "line 1: finger X Y takes two numbers"},
                    BadLine{"wheel with one coordinate", "wheel 1 2", "line 1: usage: wheel NOTCHES"},
                    BadLine{"wheel of a word", "wheel up", "line 1: wheel takes its notches"},
                    BadLine{"control bytes in a command", "ju\x01\x1b[2Jmp",
                            "line 1: unknown command \"ju\\x01\\x1B[2Jmp\""},
                    BadLine{"bytes beyond ASCII in a word", "key \xE3\x81\x82",
                            "line 1: key takes back, menu, left or right, not \"\\xE3\\x81\\x82\""},
                    BadLine{"a delete byte in a number", "wait 1\x7f",
                            "line 1: wait takes seconds from 0 to 86400, not \"1\\x7F\""}),
    kit::CaseName());

struct FirstLine {
  const char* what;
  const char* script;
  // The words of the line in their own order, each option followed by its value; empty when the
  // line gives no options.
  std::vector<std::string> options;
  // Empty when the line is read.
  const char* error;
};

class ScriptFirstLine : public testing::TestWithParam<FirstLine> {};

TEST_P(ScriptFirstLine, GivesHowTheRunStartsAndNothingElse) {
  std::string error;
  auto options = parseScriptOptions(GetParam().script, error);
  // A text that is not empty has a first character other than zero, so this picks the rows that
  // must be refused.
  if (*GetParam().error) {
    EXPECT_FALSE(options);
    EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
    return;
  }
  ASSERT_TRUE(options) << error;
  // Compares the whole list, so the commands after the first line must not add to it.
  EXPECT_EQ(*options, GetParam().options);
}

// Options are read only after "#!" and a space at the very start of the script. The same mark on a
// later line, a plain comment and a shell's "#!/bin/sh" give an empty list without an error. An
// option outside the six allowed is refused, and so is one without its value, even when a good
// option stands before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFirstLine,
    testing::Values(
        FirstLine{"none", "tap next\n", {}, ""},
        FirstLine{"every option a recording gives",
                  "#! --seed 7 --now 1700000000 --start gallery --page 2 --lang ja --size 640x1138\ntap next\n",
                  {"--seed", "7", "--now", "1700000000", "--start", "gallery", "--page", "2", "--lang", "ja", "--size",
                   "640x1138"},
                  ""},
        FirstLine{"a comment without the mark", "# --start game\n", {}, ""},
        FirstLine{"the mark on a later line", "wait 1\n#! --start game\n", {}, ""},
        FirstLine{"a shell's line", "#!/bin/sh\n", {}, ""},
        FirstLine{"where it writes",
                  "#! --start game --data-dir /tmp/x\n",
                  {},
                  "line 1: a script's first line may give --seed, --now, --start, --page, --lang and --size, not "
                  "\"--data-dir\""},
        FirstLine{"a flag", "#! --headless\n", {}, "line 1: a script's first line may give"},
        FirstLine{"an option without its value", "#! --lang ja --seed\n", {}, "line 1: --seed needs a value"}),
    kit::CaseName());

struct ScriptFile {
  const char* what;
  std::string path;  // empty: a file of `bytes` in a temporary folder
  std::size_t bytes;
  const char* error;  // the start of the reason; empty when the file is read
};

class ScriptFileRead : public testing::TestWithParam<ScriptFile> {};

// Each row either names a path or asks for a file of a given size made on the spot; the text must
// come back whole or not at all.
TEST_P(ScriptFileRead, TakesOnlyAPlainFileOfASaneSize) {
  kit::TempFolder folder;
  std::string path = GetParam().path;
  if (path.empty()) {
    path = folder.file("run.mscript");
    // Only the size counts here, so the file is filled with one character.
    kit::writeFile(path, std::string(GetParam().bytes, '#'));
  } else if (path == "folder") {
    // The word "folder" in a row stands for the temporary folder itself, whose path is known only
    // when the test runs.
    path = folder.path();
  }
  std::string error;
  std::optional<std::string> text = readScriptFile(path, error);
  if (!*GetParam().error) {
    ASSERT_TRUE(text) << error;
    // An equal size shows that a long script is not cut short.
    EXPECT_EQ(text->size(), GetParam().bytes);
    return;
  }
  EXPECT_FALSE(text);
  EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
}

// The two sizes around kLongestScriptBytes fix the limit as inclusive. /dev/null reads as empty
// and /dev/zero never ends, so counting the bytes read would take the first and not settle the
// second; both have to be refused for the kind of file they are. A missing file has a message of
// its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFileRead,
    testing::Values(ScriptFile{"a script", "", 12, ""}, ScriptFile{"the largest script", "", kLongestScriptBytes, ""},
                    ScriptFile{"one byte too many", "", kLongestScriptBytes + 1, "the script "},
                    ScriptFile{"a folder", "folder", 0, "the script "},
                    ScriptFile{"an empty device", "/dev/null", 0, "the script /dev/null is not a plain file"},
                    ScriptFile{"an endless device", "/dev/zero", 0, "the script /dev/zero is not a plain file"},
                    ScriptFile{"a missing file", "/no/such/run.mscript", 0, "cannot read the script /no/such"}),
    kit::CaseName());
