#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/desktop/Script.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/TempFolder.h"

TEST(ScriptTest, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  std::string error;
  auto commands = parseScript(
      "# a run\n\ntap 320 480.5\ntap startButton\nwait 2.5\nkey back\nbackground\n  foreground\n"
      "screenshot shots/home.png\ndump out/dump.json\nkill\n",
      error);
  ASSERT_TRUE(commands) << error;
  ASSERT_EQ(commands->size(), 9u);
  using Kind = ScriptCommand::Kind;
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
  EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
}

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
                    BadLine{"control bytes in a command", "ju\x01\x1b[2Jmp",
                            "line 1: unknown command \"ju\\x01\\x1B[2Jmp\""},
                    BadLine{"bytes beyond ASCII in a word", "key \xE3\x81\x82",
                            "line 1: key takes back, menu, left or right, not \"\\xE3\\x81\\x82\""},
                    BadLine{"a delete byte in a number", "wait 1\x7f",
                            "line 1: wait takes seconds from 0 to 86400, not \"1\\x7F\""}),
    kit::CaseName());

struct ScriptFile {
  const char* what;
  std::string path;  // empty: a file of `bytes` in a temporary folder
  std::size_t bytes;
  const char* error;  // the start of the reason; empty when the file is read
};

class ScriptFileRead : public testing::TestWithParam<ScriptFile> {};

TEST_P(ScriptFileRead, TakesOnlyAPlainFileOfASaneSize) {
  kit::TempFolder folder;
  std::string path = GetParam().path;
  if (path.empty()) {
    path = folder.file("run.mscript");
    kit::writeFile(path, std::string(GetParam().bytes, '#'));
  } else if (path == "folder") {
    path = folder.path();
  }
  std::string error;
  std::optional<std::string> text = readScriptFile(path, error);
  if (!*GetParam().error) {
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(text->size(), GetParam().bytes);
    return;
  }
  EXPECT_FALSE(text);
  EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFileRead,
    testing::Values(ScriptFile{"a script", "", 12, ""}, ScriptFile{"the largest script", "", kLongestScriptBytes, ""},
                    ScriptFile{"one byte too many", "", kLongestScriptBytes + 1, "the script "},
                    ScriptFile{"a folder", "folder", 0, "the script "},
                    ScriptFile{"an empty device", "/dev/null", 0, "the script /dev/null is not a plain file"},
                    ScriptFile{"an endless device", "/dev/zero", 0, "the script /dev/zero is not a plain file"},
                    ScriptFile{"a missing file", "/no/such/run.mscript", 0, "cannot read the script /no/such"}),
    kit::CaseName());
