/*
 * Checks how UTF-8 text is counted and decoded letter by letter, both for well-formed text and for
 * broken sequences.
 */
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf8, CountsLettersNotBytes) {
  struct Case {
    std::string text;
    std::size_t letters;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"死んだ", 3},
      {"a\nb", 3},
      {"★★", 2},
      {"\xF0\x9F\x8D\x99", 1},  // one letter outside the basic plane
  };
  for (const Case& c : cases) EXPECT_EQ(engine::utf8Length(c.text), c.letters) << c.text;
}

TEST(Utf8, EachBadByteIsOneReplacementLetter) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t letters;
  };
  const Case cases[] = {
      {"cut-off sequence", "\xE6\xAD", 2},
      {"stray continuation", std::string("\x80") + "a", 2},
      {"overlong slash", "\xC0\xAF", 2},
      {"surrogate", "\xED\xA0\x80", 3},
      {"past Unicode", "\xF4\x90\x80\x80", 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::utf8Length(c.text), c.letters) << c.what;
    EXPECT_EQ(engine::decodeUtf8Letter(c.text, 0).codePoint, U'\uFFFD') << c.what;
    // A bad sequence is left after one byte, not skipped as a whole, so the three bytes of the
    // surrogate count as 3 letters and the four bytes past Unicode as 4.
    EXPECT_EQ(engine::decodeUtf8Letter(c.text, 0).next, 1u) << c.what;
  }
}

TEST(Utf8, DecodesJapaneseLetters) {
  std::string text = "食べた";
  engine::Utf8Letter first = engine::decodeUtf8Letter(text, 0);
  EXPECT_EQ(first.codePoint, U'食');
  EXPECT_EQ(first.next, 3u);
  // The first letter takes three bytes, so its next value of 3 is where the second one starts.
  EXPECT_EQ(engine::decodeUtf8Letter(text, first.next).codePoint, U'べ');
}
