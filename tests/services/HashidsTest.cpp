/*
 * Checks the Hashids codec, which turns lists of numbers or hex text into short strings and back.
 * Most tests build it through one helper that fixes a 36-character alphabet and a minimum length
 * of 8 and varies the salt. Known strings pin the output, since a change in the alphabet setup or
 * the shuffling would alter it, and random round trips cover the values between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/Hashids.h"

using hashidsxx::Hashids;

namespace {
constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

Hashids codec(const std::string& salt = "") { return Hashids(salt, 8, kAlphabet); }

std::string encode(const Hashids& hashids, const std::vector<uint64_t>& numbers) {
  return hashids.encode(numbers.begin(), numbers.end());
}
}  // namespace

TEST(Hashids, EmptySaltSetupOfTheGamesAlphabet) {
  Hashids hashids = codec();
  // The 36 characters are divided up completely: the seven letters CFHISTU, then 01 from the front
  // of the rest to make nine separators, then 234 as guards, and 24 left over as the working
  // alphabet.
  EXPECT_EQ(hashids.separators(), "CFHISTU01");
  EXPECT_EQ(hashids.guards(), "234");
  EXPECT_EQ(hashids.alphabet(), "56789ABDEGJKLMNOPQRVWXYZ");
}

TEST(Hashids, AnySaltKeepsNineSeparatorsThreeGuardsAndTwentyFourLetters) {
  for (const std::string salt : {"a", "this is my salt", "p3Vx!9sR@m6K", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ"}) {
    Hashids hashids = codec(salt);
    // The salt shuffles the first seven separators, so they are sorted before comparing; the two
    // added ones stay at the end in their order.
    std::string shuffled = hashids.separators().substr(0, 7);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, "CFHISTU") << salt;
    EXPECT_EQ(hashids.separators().substr(7), "01") << salt;
    EXPECT_EQ(hashids.guards().size(), 3u) << salt;
    EXPECT_EQ(hashids.alphabet().size(), 24u) << salt;
  }
}

TEST(Hashids, EmptySaltKnownEncodings) {
  Hashids hashids = codec();
  EXPECT_EQ(encode(hashids, {1, 2, 3}), "2B5F5HQ4");
  EXPECT_EQ(hashids.encodeHex("abc"), "B4WZVL48");
  EXPECT_EQ(hashids.encodeHex("deadbeef"), "DYG7RGP6P");
  EXPECT_EQ(hashids.encodeHex("123456789abcd"), "AKBERAL96MYKSWE");
}

TEST(Hashids, NothingToEncodeGivesEmptyAndEmptyDecodesToNothing) {
  Hashids hashids = codec("salt");
  EXPECT_EQ(encode(hashids, {}), "");
  EXPECT_EQ(hashids.encodeHex("xyz-+"), "");
  EXPECT_TRUE(hashids.decode("").empty());
  EXPECT_EQ(hashids.decodeHex(""), "");
}

TEST(Hashids, HexRoundTripKeepsOnlyHexDigitsInLowerCaseWithLeadingZeros) {
  // Twelve and thirteen zeros lie on either side of the group limit, where a lost leading zero
  // would show.
  const std::pair<const char*, const char*> cases[] = {
      {"00ff", "00ff"},
      {"DEADbeef", "deadbeef"},
      {"12-34 zz 56", "123456"},
      {"000000000000", "000000000000"},
      {"0000000000000", "0000000000000"},
      {"123456789abcdef0123456789abcdef", "123456789abcdef0123456789abcdef"},
  };
  for (const std::string salt : {"", "some salt"}) {
    Hashids hashids = codec(salt);
    for (const auto& [input, expected] : cases) {
      EXPECT_EQ(hashids.decodeHex(hashids.encodeHex(input)), expected) << input << " with salt \"" << salt << "\"";
    }
  }
}

TEST(Hashids, ThirteenHexDigitsBecomeTwelveThenOne) {
  Hashids hashids = codec();
  // Each group of up to 12 digits is encoded as a number with a 1 put in front. That 1 keeps
  // leading zeros: 00ff becomes 0x100ff and loses just the 1 when read back.
  EXPECT_EQ(hashids.decode(hashids.encodeHex("123456789abcd")), (std::vector<uint64_t>{0x1123456789abcULL, 0x1dULL}));
}

TEST(Hashids, NumbersRoundTripAndOutputsAreNeverShorterThanTheMinimum) {
  std::mt19937_64 random(42);
  for (int i = 0; i < 500; ++i) {
    Hashids hashids = codec(std::to_string(random()));
    std::vector<uint64_t> numbers(1 + random() % 6);
    // Small, large and extreme values: padding happens mostly for small ones.
    for (uint64_t& n : numbers) n = random() >> (random() % 64);
    // Every fiftieth round includes the largest 64-bit value, which the random draws would hardly
    // hit.
    if (i % 50 == 0) numbers.back() = ~0ULL;
    std::string text = encode(hashids, numbers);
    EXPECT_GE(text.size(), 8u) << text;
    EXPECT_EQ(hashids.decode(text), numbers) << text;
  }
}

TEST(Hashids, LongOutputsAreNotCut) {
  Hashids hashids = codec();
  const std::vector<uint64_t> numbers = {~0ULL, ~0ULL, ~0ULL};
  std::string text = encode(hashids, numbers);
  EXPECT_GT(text.size(), 8u);
  EXPECT_EQ(hashids.decode(text), numbers);
}

TEST(Hashids, TooSmallAlphabetIsRefusedWithTheReason) {
  try {
    // The second c is a repeat, so these 15 characters hold 14 different ones, two short of the 16
    // needed. The letters a to p below are exactly 16 and pass.
    Hashids("", 0, "abcdefghijklmnc");  // 14 others plus one separator candidate
    FAIL() << "a 15-character alphabet was accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Alphabet must contain at least 16 unique characters");
  }
  EXPECT_NO_THROW(Hashids("", 0, "abcdefghijklmnop"));
}

TEST(Hashids, ForeignTextDecodesToNumbersWithoutFailing) {
  Hashids hashids = codec();
  // '!' is in no alphabet: it reads as the 32-bit not-found index.
  EXPECT_EQ(hashids.decode("5!"), (std::vector<uint64_t>{4294967295u}));
}

TEST(Hashids, SplitKeepsInnerEmptyPiecesAndDropsATrailingOne) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"", {}},      {"ab", {"ab"}},       {"a,b", {"a", "b"}}, {",a", {"", "a"}}, {"a,,b", {"a", "", "b"}},
      {"a,", {"a"}}, {"a;b,", {"a", "b"}},
  };
  // Each character of the second argument separates on its own, so "a;b," is split at both kinds.
  for (const auto& [text, pieces] : cases) EXPECT_EQ(Hashids::_split(text, ",;"), pieces) << text;
}

TEST(Hashids, ReorderWithEmptySaltLeavesTextAndCopyLeavesOriginal) {
  std::string text = "abcdef";
  EXPECT_EQ(Hashids::_reorder(text, ""), "abcdef");
  std::string shuffled = Hashids::_reorder_norewrite(text, "salt");
  EXPECT_EQ(text, "abcdef");
  EXPECT_NE(shuffled, text);
  // Sorting brings abcdef back, which shows that the shuffle moved letters without losing or
  // repeating one.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, text);
}
