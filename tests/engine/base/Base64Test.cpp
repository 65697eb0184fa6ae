/*
 * Checks base64 encoding and decoding against the same table of pairs, and that malformed text is
 * refused.
 */
#include "engine/base/Base64.h"

#include <gtest/gtest.h>

using engine::base64Decode;
using engine::base64Encode;

TEST(Base64, EncodesWithPadding) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
      {std::string("\0\0\0\0", 4), "AAAAAA=="}, {"\xff\xfe", "//4="},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(base64Encode(plain), encoded);
    std::string back;
    ASSERT_TRUE(base64Decode(encoded, back)) << encoded;
    EXPECT_EQ(back, plain);
  }
}

TEST(Base64, RejectsMalformedText) {
  for (const char* bad : {"A", "AAA", "AA=A", "A===", "====", "Zg==Zg==", "Zm9v!A==", "Zm 9v", "Zg=\n"}) {
    // Starts non-empty, so the check below proves that a refused decode clears the output instead
    // of merely leaving it alone.
    std::string out = "left over";
    EXPECT_FALSE(base64Decode(bad, out)) << bad;
    EXPECT_TRUE(out.empty()) << bad;
  }
}
