/*
 * Checks the JSON parsing wrapper: its limit on nesting, its error texts and its agreement with
 * RapidJSON's own parser. Small builders make texts of an exact depth, which are parsed at the
 * limit and one level beyond it. After a failure the document is expected to be null.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Json.h"

namespace {
std::string arrays(unsigned depth) { return std::string(depth, '[') + std::string(depth, ']'); }
// objects(2) gives {"a":{"a":0}}; the innermost value is a number, so it adds no level.
std::string objects(unsigned depth) {
  std::string text;
  for (unsigned level = 0; level < depth; ++level) text += "{\"a\":";
  return text + "0" + std::string(depth, '}');
}
// siblings(2) gives [[[]],[[]]], which is three levels deep whatever the count, so a depth counter
// that is not lowered at a closing bracket would fail here.
std::string siblings(unsigned count) {
  std::string text = "[";
  for (unsigned index = 0; index < count; ++index) text += index == 0 ? "[[]]" : ",[[]]";
  return text + "]";
}
}  // namespace

TEST(JsonTest, NestingUpToTheLimitParsesAndOneLevelMoreIsAnError) {
  const struct {
    const char* name;
    std::string text;
    bool readable;
  } cases[] = {
      {"arrays at the limit", arrays(engine::kJsonMaxDepth), true},
      {"objects at the limit", objects(engine::kJsonMaxDepth), true},
      {"closed siblings do not add up", siblings(engine::kJsonMaxDepth * 2), true},
      {"arrays one deeper", arrays(engine::kJsonMaxDepth + 1), false},
      {"objects one deeper", objects(engine::kJsonMaxDepth + 1), false},
      {"objects in an array one deeper", "[" + objects(engine::kJsonMaxDepth) + "]", false},
      {"unclosed", std::string(engine::kJsonMaxDepth + 1, '['), false},
  };
  for (const auto& c : cases) {
    rapidjson::Document document;
    // Starts as an object, so that the null check below proves the failed parse replaced the
    // earlier content.
    document.SetObject();
    const rapidjson::ParseResult result = engine::parseJson(c.text, document);
    EXPECT_EQ(!result.IsError(), c.readable) << c.name;
    if (c.readable) continue;
    // The unclosed text must give this message too: its bracket 129 is reached before the missing
    // end. The text fixes the limit at 128.
    EXPECT_EQ(engine::jsonErrorText(result), "nested deeper than 128 levels") << c.name;
    EXPECT_TRUE(document.IsNull()) << c.name;
  }
}

TEST(JsonTest, OtherErrorsSayWhatRapidJsonSaysAndWhere) {
  rapidjson::Document document;
  const rapidjson::ParseResult result = engine::parseJson(R"({"a": [1, 2)", document);
  ASSERT_TRUE(result.IsError());
  EXPECT_EQ(engine::jsonErrorText(result), "Missing a comma or ']' after an array element.");
  // The text is 11 bytes long, so the error is placed at its end, where a comma or bracket was
  // due.
  EXPECT_EQ(result.Offset(), 11u);
  EXPECT_TRUE(document.IsNull());
}

TEST(JsonTest, ReadsTheValuesAsTheDocumentsOwnParserDoes) {
  const std::string text = R"({"s": "t\u00e9", "i": -3, "u": 4000000000, "d": 0.5, "b": true, "n": null, "a": [{}]})";
  rapidjson::Document ours;
  rapidjson::Document theirs;
  ASSERT_FALSE(engine::parseJson(text, ours).IsError());
  theirs.Parse(text.c_str());
  EXPECT_TRUE(ours == theirs);
}
