/*
 * Checks the parser that turns script text into a list of commands, without running any. One test
 * reads a script that uses every kind of command and compares kinds, arguments and line numbers;
 * the parameterised one feeds bad scripts and expects no commands and an error that names the
 * line.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/Script.h"
#include "tests/kit/CaseName.h"

TEST(ScriptTest, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  std::string error;
  auto commands = parseScript(
      "# a run\n\ntap 320 480.5\ntap startButton\nwait 2.5\nkey back\nbackground\n  foreground\n"
      "screenshot shots/home.png\ndump out/dump.json\nkill\n",
      error);
  ASSERT_TRUE(commands) << error;
  ASSERT_EQ(commands->size(), 9u);
  using Kind = ScriptCommand::Kind;
  // In script order, so each index below is the position among commands, not the line in the text.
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

struct BadLine {
  const char* what;
  const char* script;
  const char* error;
};

class ScriptBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptBadLine, StopsWithTheLineNumberAndTheReason) {
  std::string error;
  EXPECT_FALSE(parseScript(GetParam().script, error));
  // rfind with position 0 matches only at the start, so the table may give just the beginning of a
  // longer message.
  EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
}

// The wait rows sit at the edges of the accepted range: -1 is below zero and 86401 is one second
// more than a day. "nan" needs its own row because every ordering comparison with NaN is false, so
// a plain range check can let it through.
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
                    BadLine{"kill with argument", "kill now", "line 1: usage: kill"}),
    kit::CaseName());
