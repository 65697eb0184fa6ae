/*
 * Reads XML property lists from strings and checks the resulting tree of values. Two kinds of
 * failure are kept apart: a bad entry is dropped while its neighbours stay, but text that is no
 * property list gives no tree at all. Typed reads do not convert, and a read of the wrong type
 * gives null or an empty optional.
 */
#include "engine/assets/PlistReader.h"

#include <gtest/gtest.h>

#include <string>

using engine::PlistValue;
using engine::readPlist;

namespace {

// The body is inserted as it stands, so a test can pass broken or deeply nested XML.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

}  // namespace

TEST(PlistReader, ReadsEveryValueTypeInFileOrder) {
  auto root = readPlist(plist(R"(<dict>
    <key>name</key><string>Home-1.pvr.ccz</string>
    <key>format</key><integer>2</integer>
    <key>scale</key><real>0.5</real>
    <key>rotated</key><true/>
    <key>trimmed</key><false/>
    <key>list</key><array><string>a</string><integer>-3</integer></array>
    <key>inner</key><dict><key>empty</key><string/></dict>
  </dict>)"));
  ASSERT_TRUE(root.has_value());
  ASSERT_TRUE(root->isDict());
  // The keys are not in alphabetical order, so a reader that stored them sorted would fail here.
  EXPECT_EQ(root->keys(), (std::vector<std::string>{"name", "format", "scale", "rotated", "trimmed", "list", "inner"}));
  EXPECT_EQ(*root->find("name")->asString(), "Home-1.pvr.ccz");
  // Integers and reals are both read as a double. Comparing the optional directly makes a missing
  // number a failed check, not a bad dereference.
  EXPECT_EQ(root->find("format")->asNumber(), 2.0);
  EXPECT_EQ(root->find("scale")->asNumber(), 0.5);
  EXPECT_EQ(root->find("rotated")->asBoolean(), true);
  EXPECT_EQ(root->find("trimmed")->asBoolean(), false);
  const PlistValue* list = root->find("list");
  ASSERT_EQ(list->items().size(), 2u);
  EXPECT_EQ(*list->items()[0].asString(), "a");
  EXPECT_EQ(list->items()[1].asNumber(), -3.0);
  // An empty element is a present, empty string, unlike a key that is absent, for which find gives
  // null.
  EXPECT_EQ(*root->find("inner")->find("empty")->asString(), "");
  EXPECT_EQ(root->find("missing"), nullptr);
}

TEST(PlistReader, AReadOfTheWrongTypeGivesNothing) {
  auto root = readPlist(plist("<dict><key>n</key><integer>1</integer><key>s</key><string>1</string></dict>"));
  ASSERT_TRUE(root.has_value());
  const PlistValue* number = root->find("n");
  const PlistValue* text = root->find("s");
  EXPECT_EQ(number->asString(), nullptr);
  // The integer 1 does not count as true, just as the string "1" below does not count as a number.
  EXPECT_FALSE(number->asBoolean().has_value());
  EXPECT_FALSE(text->asNumber().has_value());
  EXPECT_EQ(text->find("anything"), nullptr);
}

TEST(PlistReader, UnreadableEntriesAreLeftOutAndTheRestKept) {
  struct Case {
    const char* what;
    std::string entry;
  };
  // The number must use up its whole text, so 12abc is not read as 12, and 1e999 overflows a
  // double. For the key without value, the next element is the key "kept", which must start a new
  // entry and not be taken as the value of "bad".
  const Case cases[] = {
      {"integer with letters", "<key>bad</key><integer>12abc</integer>"},
      {"empty integer", "<key>bad</key><integer/>"},
      {"real not finite", "<key>bad</key><real>nan</real>"},
      {"real too large", "<key>bad</key><real>1e999</real>"},
      {"unknown element", "<key>bad</key><date>2024-01-01T00:00:00Z</date>"},
      {"key without value", "<key>bad</key>"},
      {"value without key", "<string>orphan</string>"},
  };
  for (const Case& c : cases) {
    // The good entry comes after the bad one, so this also shows that the reader gets back in step
    // with the key and value pairs.
    auto root = readPlist(plist("<dict>" + c.entry + "<key>kept</key><string>yes</string></dict>"));
    ASSERT_TRUE(root.has_value()) << c.what;
    EXPECT_EQ(root->find("bad"), nullptr) << c.what;
    // An ASSERT, because the next line dereferences the result.
    ASSERT_NE(root->find("kept"), nullptr) << c.what;
    EXPECT_EQ(*root->find("kept")->asString(), "yes") << c.what;
  }
}

TEST(PlistReader, TextThatIsNoPropertyListGivesNothing) {
  std::string deep;
  // 300 levels of nesting must end in a plain refusal, not in a partly read tree or exhausted
  // recursion.
  for (int i = 0; i < 300; ++i) deep += "<array>";
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"not xml", "frames: none"},
      {"root is not plist", "<dict><key>a</key><string>b</string></dict>"},
      {"plist without value", "<plist></plist>"},
      {"unclosed", "<plist><dict><key>a</key>"},
      {"nested past the parser's limit", plist(deep)},
  };
  for (const Case& c : cases) EXPECT_FALSE(readPlist(c.text).has_value()) << c.what;
}
