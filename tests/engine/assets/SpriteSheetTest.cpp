/*
 * Passes plist text straight to parseSpriteSheet and checks the sheet it returns, with no asset
 * files involved. A malformed frame costs only itself, while text without a frames dict gives an
 * empty optional. The fixture captures the engine's log, so the tests can also check that each
 * problem is reported exactly once and that good input stays quiet.
 */
#include "engine/assets/SpriteSheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/engine/assets/SpriteSheetFixtures.h"

using assets_test::format2Frame;
using assets_test::sheetPlist;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

class SpriteSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
  }
  // The sink's lambda holds `this`, so it has to be replaced before the fixture is destroyed;
  // otherwise a later log line would be written into a dead object.
  void TearDown() override { engine::setLogSink({}); }

  std::vector<std::string> logLines_;
};

}  // namespace

TEST_F(SpriteSheetTest, ReadsFormatTwoFrames) {
  auto sheet = engine::parseSpriteSheet(
      sheetPlist(format2Frame("btn_eat_off.png", "{{2,130},{124,60}}", false, "{-1,2}", "{128,66}") +
                 format2Frame("human_1.png", "{{130,2},{200,100}}", true, "{0,0}", "{100,200}")),
      "Game-1.plist");
  ASSERT_TRUE(sheet.has_value());
  // No texture name was passed to sheetPlist, so this is that helper's default argument.
  EXPECT_EQ(sheet->textureFileName, "Sheet.pvr.ccz");
  ASSERT_EQ(sheet->frames.size(), 2u);
  const engine::SpriteSheetFrame& button = sheet->frames[0];
  EXPECT_EQ(button.name, "btn_eat_off.png");
  // The four numbers differ, so any mix-up of x, y, width and height would show.
  EXPECT_EQ(button.rect, Rect(2, 130, 124, 60));
  EXPECT_FALSE(button.rotated);
  EXPECT_EQ(button.offset, Vec2(-1, 2));
  EXPECT_EQ(button.originalSize, Size(128, 66));
  EXPECT_TRUE(sheet->frames[1].rotated);
  // The parser keeps the rectangle of a rotated frame as written, 200x100. Width and height are
  // exchanged only later, in the region of the cached SpriteFrame.
  EXPECT_EQ(sheet->frames[1].rect, Rect(130, 2, 200, 100));
  EXPECT_TRUE(logLines_.empty());
}

TEST_F(SpriteSheetTest, ReadsFormatThreeFrames) {
  // These keys replace frame, rotated, offset and sourceSize. The metadata that sheetPlist adds
  // still says format 2, so the frame must be read by the keys it has, not by the declared format.
  auto sheet = engine::parseSpriteSheet(sheetPlist(R"(<key>arrow_01.png</key><dict>
      <key>aliases</key><array/>
      <key>spriteOffset</key><string>{3,-4}</string>
      <key>spriteSize</key><string>{40,30}</string>
      <key>spriteSourceSize</key><string>{48,40}</string>
      <key>textureRect</key><string>{{10,20},{40,30}}</string>
      <key>textureRotated</key><true/>
    </dict>)"),
                                        "Record-1.plist");
  ASSERT_TRUE(sheet.has_value());
  ASSERT_EQ(sheet->frames.size(), 1u);
  const engine::SpriteSheetFrame& arrow = sheet->frames[0];
  EXPECT_EQ(arrow.rect, Rect(10, 20, 40, 30));
  EXPECT_TRUE(arrow.rotated);
  EXPECT_EQ(arrow.offset, Vec2(3, -4));
  // The original size comes from spriteSourceSize, 48x40, and not from spriteSize, which is 40x30.
  EXPECT_EQ(arrow.originalSize, Size(48, 40));
}

TEST_F(SpriteSheetTest, AnUntrimmedFrameMayLeaveOutOffsetRotationAndSourceSize) {
  auto sheet = engine::parseSpriteSheet(
      sheetPlist("<key>none.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>"), "Common-1.plist");
  ASSERT_TRUE(sheet.has_value());
  ASSERT_EQ(sheet->frames.size(), 1u);
  EXPECT_FALSE(sheet->frames[0].rotated);
  EXPECT_EQ(sheet->frames[0].offset, Vec2(0, 0));
  // Without a sourceSize the original size falls back to the size of the rectangle.
  EXPECT_EQ(sheet->frames[0].originalSize, Size(8, 8));
}

TEST_F(SpriteSheetTest, MalformedFramesAreSkippedWithOneLineEach) {
  const std::string good = format2Frame("good.png", "{{0,0},{8,8}}", false, "{0,0}", "{8,8}");
  struct Case {
    const char* what;
    std::string frame;
  };
  // Each entry breaks one thing: the type of a value, a missing part such as the height in
  // {{0,0},{8}}, a negative number, or an empty name.
  const Case cases[] = {
      {"not a dict", "<key>bad.png</key><string>{{0,0},{8,8}}</string>"},
      {"no rectangle", "<key>bad.png</key><dict><key>offset</key><string>{0,0}</string></dict>"},
      {"rectangle not a string", "<key>bad.png</key><dict><key>frame</key><integer>4</integer></dict>"},
      {"rectangle unreadable", format2Frame("bad.png", "{{0,0},{8}}", false, "{0,0}", "{8,8}")},
      {"negative size", format2Frame("bad.png", "{{0,0},{-8,8}}", false, "{0,0}", "{8,8}")},
      {"negative origin", format2Frame("bad.png", "{{-1,0},{8,8}}", false, "{0,0}", "{8,8}")},
      {"offset unreadable", format2Frame("bad.png", "{{0,0},{8,8}}", false, "{0}", "{8,8}")},
      {"source size negative", format2Frame("bad.png", "{{0,0},{8,8}}", false, "{0,0}", "{8,-1}")},
      {"rotation not a boolean",
       "<key>bad.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string><key>rotated</key><string>yes</string>"
       "</dict>"},
      {"no name", format2Frame("", "{{0,0},{8,8}}", false, "{0,0}", "{8,8}")},
  };
  for (const Case& c : cases) {
    logLines_.clear();
    // The bad frame comes first, so finding good.png shows that parsing went on past it.
    auto sheet = engine::parseSpriteSheet(sheetPlist(c.frame + good), "Food-1.plist");
    ASSERT_TRUE(sheet.has_value()) << c.what;
    ASSERT_EQ(sheet->frames.size(), 1u) << c.what;
    EXPECT_EQ(sheet->frames[0].name, "good.png") << c.what;
    // Asserted before logLines_[0] is read, which would be out of range on an empty log.
    ASSERT_EQ(logLines_.size(), 1u) << c.what;
    EXPECT_NE(logLines_[0].find("Food-1.plist"), std::string::npos) << logLines_[0];
  }
}

TEST_F(SpriteSheetTest, ASheetWithoutFramesIsNoSheet) {
  // None of these has a frames dict: the text is empty, the key is missing, its value is an array,
  // or the root itself is an array.
  const std::string cases[] = {
      "",
      "<plist><dict><key>metadata</key><dict/></dict></plist>",
      "<plist><dict><key>frames</key><array/></dict></plist>",
      "<plist><array/></plist>",
  };
  for (const std::string& text : cases) {
    logLines_.clear();
    EXPECT_FALSE(engine::parseSpriteSheet(text, "Death-1.plist").has_value()) << text;
    EXPECT_EQ(logLines_.size(), 1u) << text;
  }
}

TEST_F(SpriteSheetTest, ASheetNamingNoTextureSaysSo) {
  // An empty frames dict still makes a sheet, unlike a missing one. The texture name stays empty,
  // and the choice of a substitute is left to the caller.
  auto sheet = engine::parseSpriteSheet(sheetPlist("", nullptr), "Home-1.plist");
  ASSERT_TRUE(sheet.has_value());
  EXPECT_EQ(sheet->textureFileName, "");
  EXPECT_TRUE(sheet->frames.empty());
}
