#include <gtest/gtest.h>

#include <vector>

#include "bridge/Utf16.h"

using bridge::utf16ToUtf8;
using bridge::utf8ToUtf16;

namespace {

struct Pair {
  std::string utf8;
  std::u16string utf16;
};

TEST(Utf16, WellFormedTextRoundTripsExactly) {
  const std::vector<Pair> table = {
      {"", u""},
      {"day 12", u"day 12"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"たびびと", u"たびびと"},
      {"é€", u"\u00E9\u20AC"},
      {"😀", u"\xD83D\xDE00"},
      {"𠮷", u"\xD842\xDFB7"},
      {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},  // U+10FFFF, the last code point
  };
  for (const Pair& row : table) {
    EXPECT_EQ(utf8ToUtf16(row.utf8), row.utf16) << row.utf8;
    EXPECT_EQ(utf16ToUtf8(row.utf16), row.utf8) << row.utf8;
  }
}

TEST(Utf16, EachMalformedUtf8SequenceBecomesOneReplacementPerByte) {
  const std::vector<Pair> table = {
      {"\xFF", u"\uFFFD"},
      {"a\x80z", u"a\uFFFDz"},                            // a lone continuation byte
      {"\xE3\x81", u"\uFFFD\uFFFD"},                      // cut short at the end
      {"\xE3\x41\x42", u"\uFFFD\x41\x42"},                // a lead byte without its continuations
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong "/"
      {"\xED\xA0\xBD", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate, as modified UTF-8 would write it
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
  };
  for (const Pair& row : table) EXPECT_EQ(utf8ToUtf16(row.utf8), row.utf16);
}

TEST(Utf16, UnpairedSurrogatesBecomeReplacementCharacters) {
  EXPECT_EQ(utf16ToUtf8(u"\xD83D"), "\uFFFD");
  EXPECT_EQ(utf16ToUtf8(u"\xDE00x"), "\uFFFDx");
  EXPECT_EQ(utf16ToUtf8(u"\xD83D\xD83D\xDE00"), "\uFFFD😀");
}

}  // namespace
