/*
 * Parses alias text of the form name = target and checks what names resolve to, and which lines
 * are reported and skipped.
 */
#include "engine/assets/FontAliases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

TEST(FontAliases, NamesResolveToTheirStandInsAndOthersToThemselves) {
  engine::FontAliases aliases = engine::FontAliases::parse(
      "# the game's font\n"
      "fonts/JK_Gothic_M.ttf = fonts/ipag.ttf\n"
      "\n"
      "  fonts/Other.ttf=fonts/other-real.ttf   # trailing comment\r\n",
      "aliases.txt");
  EXPECT_EQ(aliases.resolve("fonts/JK_Gothic_M.ttf"), "fonts/ipag.ttf");
  EXPECT_EQ(aliases.resolve("fonts/Other.ttf"), "fonts/other-real.ttf");
  // A target that is no alias itself comes back unchanged, as does an unknown name.
  EXPECT_EQ(aliases.resolve("fonts/ipag.ttf"), "fonts/ipag.ttf");
}

TEST(FontAliases, LinesThatAreNoAliasAreSkippedWithTheirNumber) {
  std::vector<std::string> lines;
  engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  engine::FontAliases aliases = engine::FontAliases::parse(
      "just a name\n= fonts/x.ttf\nfonts/y.ttf =\nfonts/a.ttf = fonts/b.ttf\n", "aliases.txt");
  // Put back before the assertions, since the sink refers to the local `lines` and a failing
  // ASSERT would leave the test early.
  engine::setLogSink({});
  EXPECT_EQ(aliases.resolve("fonts/a.ttf"), "fonts/b.ttf");
  EXPECT_EQ(aliases.resolve("fonts/y.ttf"), "fonts/y.ttf");
  // Three lines are bad: no equals sign, no name, no target. The fourth is a proper alias and must
  // still be read.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("aliases.txt:1"), std::string::npos) << lines[0];
  EXPECT_NE(lines[2].find("aliases.txt:3"), std::string::npos) << lines[2];
}
