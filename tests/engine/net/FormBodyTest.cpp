/*
 * Checks percent encoding of single strings and the joining of encoded fields into a form body.
 */
#include "engine/net/FormBody.h"

#include <gtest/gtest.h>

#include "engine/net/PercentEncoding.h"

namespace {

TEST(PercentEncoding, KeepsOnlyUnreservedBytes) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"a&b=c", "a%26b%3Dc"},
      {"1+1%", "1%2B1%25"},
      {"/?#[]@", "%2F%3F%23%5B%5D%40"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "%E6%97%A5%E6%9C%AC"},
      {std::string("a\0b", 3), "a%00b"},
  };
  for (const auto& [text, encoded] : cases) EXPECT_EQ(engine::percentEncode(text), encoded) << text;
}

TEST(FormBody, JoinsEncodedFieldsInOrder) {
  engine::FormBody body;
  body.add("pn", "com.lorvane.mirelo4").add("model", "Pixel 7&id=1").add("id", 42).add("na me", "");
  // Names are encoded like values, an empty value keeps its equals sign, and the & and = inside a
  // value become %26 and %3D so they cannot pass for separators.
  EXPECT_EQ(body.str(), "pn=com.lorvane.mirelo4&model=Pixel%207%26id%3D1&id=42&na%20me=");
}

}  // namespace
