/*
 * Checks how text is split into lines and where each line is placed. A fake font with fixed widths
 * and heights stands in for real glyphs, so the expected numbers can be worked out by counting
 * letters. The early tests look at line texts and letter indexes, the later ones at origins and
 * box size, with y growing upwards.
 */
#include "engine/scene/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Utf8.h"

using engine::TextHAlignment;
using engine::TextLayoutOptions;
using engine::Vec2;

namespace {

// Every letter, space or not, 10 wide: widths below count letters.
class TenPerLetter : public engine::FontMetrics {
 public:
  // Counts letters, not bytes: "お腹" is six bytes in UTF-8 but must measure 20.
  float measure(std::string_view text) const override { return 10.0f * static_cast<float>(engine::utf8Length(text)); }
  // Equal to ascent plus descent, so lines at the natural height have no extra gap.
  float lineSkip() const override { return 12.0f; }
  float ascent() const override { return 9.0f; }
  float descent() const override { return 3.0f; }
};

std::vector<std::string> linesOf(const std::string& text, float wrapWidth) {
  TextLayoutOptions options;
  options.wrapWidth = wrapWidth;
  std::vector<std::string> lines;
  for (const engine::TextLine& line : engine::layOutText(text, TenPerLetter(), options).lines)
    lines.push_back(line.text);
  return lines;
}

using Lines = std::vector<std::string>;

}  // namespace

// Each break character takes up an index. The empty third line starts at 6, on its own break, and
// "\r\n" is one break but two letters (9 and 10), so "x" is letter 11. An empty text gives no
// lines at all, not one empty line.
TEST(TextLayout, LineBreaksEndLinesAndCountAsLetters) {
  engine::TextLayout layout = engine::layOutText("ab\ncd\n\nお腹\r\nx", TenPerLetter(), {});
  ASSERT_EQ(layout.lines.size(), 5u);
  const char* texts[] = {"ab", "cd", "", "お腹", "x"};
  const std::size_t firstLetters[] = {0, 3, 6, 7, 11};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(layout.lines[i].text, texts[i]) << i;
    EXPECT_EQ(layout.lines[i].firstLetter, firstLetters[i]) << i;
  }
  EXPECT_EQ(layout.size, engine::Size(20, 5 * 12));
  EXPECT_TRUE(engine::layOutText("", TenPerLetter(), {}).lines.empty());
}

// A width of 45 holds four letters and 75 holds seven. Where a mark may not start a line, the
// letter before it moves down as well: "あいう" would fit in 30, but would leave "。" in front, so "う"
// goes with it. A wrap width of 0 turns wrapping off.
TEST(TextLayout, WrapsAtTheWidthWhereLinesMayBreak) {
  struct Case {
    const char* what;
    std::string text;
    float width;
    Lines lines;
  };
  const Case cases[] = {
      {"no wrap width", "a long line of text", 0, {"a long line of text"}},
      {"japanese between any letters", "あいうえおかきくけこ", 45, {"あいうえ", "おかきく", "けこ"}},
      {"words at spaces, which go", "eat the food", 75, {"eat the", "food"}},
      {"a word too wide breaks between letters", "abcdefgh", 35, {"abc", "def", "gh"}},
      {"a closing mark stays with the letter before", "あいう。えお", 30, {"あい", "う。え", "お"}},
      {"brackets stay with what they enclose", "あ「い」う", 30, {"あ", "「い」", "う"}},
      {"mixed scripts break between them", "ABあい", 25, {"AB", "あい"}},
      {"leading spaces of a text are kept", "   ab", 100, {"   ab"}},
      {"line breaks and wraps together", "あいうえ\nお", 20, {"あい", "うえ", "お"}},
  };
  for (const Case& c : cases) EXPECT_EQ(linesOf(c.text, c.width), c.lines) << c.what;
}

TEST(TextLayout, LettersKeepTheirIndexAcrossWraps) {
  TextLayoutOptions options;
  options.wrapWidth = 75;
  engine::TextLayout layout = engine::layOutText("eat the food", TenPerLetter(), options);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(layout.lines[1].firstLetter, 8u);  // the dropped space is letter 7
  // Seven letters; the space dropped at the wrap adds no width.
  EXPECT_EQ(layout.lines[0].width, 70);
}

// Origins are the left end of the baseline. With line height 20 the box is 40 high and the 12 of
// the letters leave 4 above them, so the first baseline is 40 − 4 − 9 = 27 and the second 20
// lower. A box width of 0 takes the widest line, so centring "ab" in 40 gives x = 10.
TEST(TextLayout, PlacesLinesFromTheTopOfTheBoxByAlignmentAndLineHeight) {
  struct Case {
    TextHAlignment alignment;
    float lineHeight;
    float boxWidth;
    Vec2 first;
    Vec2 second;
    engine::Size size;
  };
  // Lines "ab" (20) and "abcd" (40); letters 9 up and 3 down centred in each line's height.
  const Case cases[] = {
      {TextHAlignment::LEFT, 0, 0, {0, 15}, {0, 3}, {40, 24}},
      {TextHAlignment::CENTER, 0, 0, {10, 15}, {0, 3}, {40, 24}},
      {TextHAlignment::RIGHT, 0, 100, {80, 15}, {60, 3}, {100, 24}},
      {TextHAlignment::CENTER, 20, 100, {40, 27}, {30, 7}, {100, 40}},
  };
  for (const Case& c : cases) {
    TextLayoutOptions options;
    options.alignment = c.alignment;
    options.lineHeight = c.lineHeight;
    options.boxWidth = c.boxWidth;
    engine::TextLayout layout = engine::layOutText("ab\nabcd", TenPerLetter(), options);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].origin, c.first) << static_cast<int>(c.alignment) << " " << c.lineHeight;
    EXPECT_EQ(layout.lines[1].origin, c.second) << static_cast<int>(c.alignment) << " " << c.lineHeight;
    EXPECT_EQ(layout.size, c.size) << static_cast<int>(c.alignment) << " " << c.lineHeight;
  }
}

TEST(TextLayout, AFixedBoxHeightKeepsLinesAtItsTop) {
  TextLayoutOptions options;
  options.boxHeight = 100;
  engine::TextLayout layout = engine::layOutText("ab", TenPerLetter(), options);
  EXPECT_EQ(layout.size.height, 100);
  // The ascent is measured down from the fixed top; the unused height stays below the line.
  EXPECT_EQ(layout.lines[0].origin.y, 100 - 9);
}
