/*
 * Checks the font size a run's description gets from its length, at the edges where shrinking
 * starts and for multi-byte text.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenes/record/RunPicture.h"
#include "tests/kit/CaseName.h"

namespace {

struct SizeCase {
  const char* what;
  size_t bytes;
  int fontSize;
};

class DescriptionFontSize : public testing::TestWithParam<SizeCase> {};

// The expected sizes fit 22 * 54 / bytes, rounded down, from 55 bytes on: 1188 / 55 is 21.6 and
// gives 21, 1188 / 81 is 14.7 and gives 14.
TEST_P(DescriptionFontSize, ShrinksLongDescriptionsByTheirLength) {
  EXPECT_EQ(run_picture::descriptionFontSize(std::string(GetParam().bytes, 'a')), GetParam().fontSize);
}

INSTANTIATE_TEST_SUITE_P(Cases, DescriptionFontSize,
                         testing::Values(SizeCase{"empty keeps 22", 0, 22}, SizeCase{"one byte keeps 22", 1, 22},
                                         SizeCase{"54 bytes keep 22", 54, 22}, SizeCase{"55 bytes get 21", 55, 21},
                                         SizeCase{"81 bytes get 14", 81, 14}, SizeCase{"108 bytes get 11", 108, 11}),
                         kit::CaseName());

TEST(DescriptionFontSizeOfText, CountsBytesNotLetters) {
  // 18 Japanese letters of three bytes each: 54 bytes, full size; one more letter shrinks it.
  std::string eighteen;
  for (int i = 0; i < 18; ++i) eighteen += "あ";
  EXPECT_EQ(run_picture::descriptionFontSize(eighteen), 22);
  // 57 bytes: 1188 / 57 is 20.8, so one letter skips size 21.
  EXPECT_EQ(run_picture::descriptionFontSize(eighteen + "あ"), 20);
}

}  // namespace
