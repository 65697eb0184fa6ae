/*
 * Checks that brace-delimited text is read as points, sizes and rectangles, and that text not
 * matching the form completely gives no value.
 */
#include "engine/assets/PlistGeometry.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Size;
using engine::Vec2;

TEST(PlistGeometry, ReadsPointsSizesAndRectangles) {
  EXPECT_EQ(engine::parsePlistPoint("{-2,3.5}"), Vec2(-2, 3.5f));
  EXPECT_EQ(engine::parsePlistPoint(" { 0 , 0 } "), Vec2(0, 0));
  EXPECT_EQ(engine::parsePlistSize("{640,960}"), Size(640, 960));
  EXPECT_EQ(engine::parsePlistRect("{{2,130},{124,60}}"), Rect(2, 130, 124, 60));
  // Spaces around numbers and braces are accepted, and so are exponents: 1e1 reads as 10.
  EXPECT_EQ(engine::parsePlistRect("{ {1e1, 2}, {3 ,4} }"), Rect(10, 2, 3, 4));
}

TEST(PlistGeometry, AnythingElseGivesNothing) {
  // Covers missing or extra numbers and braces, a wrong separator, trailing text and non-finite
  // numbers.
  const char* notPoints[] = {"",      "{}",    "{1}",    "{1,2",    "1,2",    "{1,2,3}",
                             "{1;2}", "{a,b}", "{1,2}x", "{inf,1}", "{nan,1}"};
  for (const char* text : notPoints) EXPECT_FALSE(engine::parsePlistPoint(text).has_value()) << text;

  // 1e99 fits a double but is past the largest float, about 3.4e38, so it must be refused too.
  const char* notRects[] = {"{1,2}",        "{{1,2},{3}}",    "{{1,2}{3,4}}",
                            "{{1,2},{3,4}", "{{1,2},{3,4}}}", "{{1,2},{3,1e99}}"};
  for (const char* text : notRects) EXPECT_FALSE(engine::parsePlistRect(text).has_value()) << text;
}
