/*
 * Pins down how XmlRes turns XML text into numbers, strings, arrays and split pieces, and when it
 * passes a document on to readData. The value tests parse a literal into a ParsedElement and call
 * the static readers on its root. The loading tests use a RecordingLoader, whose call count tells
 * whether readData ran; it is fed with text directly or, in the file fixture, through FileUtils
 * with the assets root pointed at a temporary folder. That root is shared state, so the fixture
 * puts the old one back after each test.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "rules/XmlRes.h"
#include "tests/kit/TempFolder.h"

namespace {
// Remembers what the loader handed over.
class RecordingLoader : public XmlRes {
 public:
  // Counts before it reads, so a call shows even when the root has no item child.
  void readData(const tinyxml2::XMLElement* root) override {
    ++calls;
    firstChildText = getXMLStringValue(root, "item");
  }
  int calls = 0;
  std::string firstChildText;
};

// An element parsed from text, kept alive with its document.
class ParsedElement {
 public:
  // Whitespace is preserved because the string test compares leading blanks and the line break
  // exactly; the first argument turns on entity decoding.
  explicit ParsedElement(const std::string& xml) : document_(true, tinyxml2::PRESERVE_WHITESPACE) {
    document_.Parse(xml.c_str());
  }
  // The pointer belongs to document_, so it must not outlive this object; it is null when the text
  // has no root element.
  const tinyxml2::XMLElement* get() const { return document_.RootElement(); }

 private:
  tinyxml2::XMLDocument document_;
};

struct IntegerCase {
  const char* xml;
  long long expected;
};

// Parsing stops at the first character that is no decimal digit: 12abc gives 12 and 0x1F gives 0.
// A leading zero does not mean octal, so 08 is 8. 4294967298 is 2^32 + 2 and would come out as 2
// if cut to 32 bits. Of two v children the first wins.
TEST(XmlResTest, IntegerTextReadsLikeDecimalStrtoll) {
  const IntegerCase cases[] = {
      {"<e><v>15</v></e>", 15},
      {"<e><v> 15</v></e>", 15},
      {"<e><v>-5</v></e>", -5},
      {"<e><v>+7</v></e>", 7},
      {"<e><v>12abc</v></e>", 12},
      {"<e><v>abc</v></e>", 0},
      {"<e><v>0x1F</v></e>", 0},
      {"<e><v>08</v></e>", 8},
      {"<e><v>4294967298</v></e>", 4294967298LL},
      {"<e><v></v></e>", 0},
      {"<e><v><inner>5</inner></v></e>", 0},
      {"<e><other>5</other></e>", 0},
      {"<e><v>3</v><v>4</v></e>", 3},
  };
  for (const IntegerCase& c : cases) {
    ParsedElement element(c.xml);
    EXPECT_EQ(XmlRes::getXMLLongLongValue(element.get(), "v"), c.expected) << c.xml;
  }
  EXPECT_EQ(XmlRes::getXMLLongLongValue(nullptr, "v"), 0);
}

TEST(XmlResTest, StringTextKeepsWhitespaceAndIsEmptyWhenMissing) {
  ParsedElement element("<e><v>  two words \n</v><empty/><amp>a &amp; b</amp></e>");
  EXPECT_EQ(XmlRes::getXMLStringValue(element.get(), "v"), "  two words \n");
  EXPECT_EQ(XmlRes::getXMLStringValue(element.get(), "empty"), "");
  EXPECT_EQ(XmlRes::getXMLStringValue(element.get(), "missing"), "");
  EXPECT_EQ(XmlRes::getXMLStringValue(element.get(), "amp"), "a & b");
  EXPECT_EQ(XmlRes::getXMLStringValue(nullptr, "v"), "");
}

// 0.1 has no exact binary form, so a result kept in double precision would not equal 0.1f.
TEST(XmlResTest, FloatTextIsSinglePrecisionAndZeroWhenMissing) {
  ParsedElement element("<e><v>0.1</v><w> -2.5x</w></e>");
  EXPECT_EQ(XmlRes::getXMLfloatValue(element.get(), "v"), 0.1f);
  EXPECT_EQ(XmlRes::getXMLfloatValue(element.get(), "w"), -2.5f);
  EXPECT_EQ(XmlRes::getXMLfloatValue(element.get(), "missing"), 0.0f);
}

TEST(XmlResTest, ArraysFillUpToCountAndStopWhenPiecesRunOut) {
  // Seven pieces for five slots: x reads as 0, 4294967297 is 2^32 + 1 and keeps its low 32 bits,
  // 1, and the last two pieces are dropped.
  ParsedElement longList("<a>1, 2,x,4294967297,5,6,7</a>");
  int ints[5] = {};
  XmlRes::getXMLintArray(longList.get(), ints, 5);
  EXPECT_EQ(std::vector<int>(ints, ints + 5), (std::vector<int>{1, 2, 0, 1, 5}));

  ParsedElement shortList("<a>-9,8</a>");
  // The 7s put in beforehand show that slots past the last piece are not written.
  long long longLongs[4] = {7, 7, 7, 7};
  XmlRes::getXMLlonglongArray(shortList.get(), longLongs, 4);
  EXPECT_EQ(std::vector<long long>(longLongs, longLongs + 4), (std::vector<long long>{-9, 8, 7, 7}));

  float floats[2] = {3.0f, 3.0f};
  XmlRes::getXMLfloatArray(shortList.get(), floats, 2);
  EXPECT_EQ(floats[0], -9.0f);
  EXPECT_EQ(floats[1], 8.0f);
}

TEST(XmlResTest, ArraysLeaveOutputAloneForAbsentOrEmptyElement) {
  // Filled with 4 rather than 0, so that an output reset to zero would be noticed.
  int ints[2] = {4, 4};
  XmlRes::getXMLintArray(nullptr, ints, 2);
  ParsedElement empty("<a/>");
  XmlRes::getXMLintArray(empty.get(), ints, 2);
  EXPECT_EQ(ints[0], 4);
  EXPECT_EQ(ints[1], 4);
}

struct SplitCase {
  std::string text;
  std::vector<std::string> pieces;
};

// A delimiter ends a piece. A trailing one therefore adds nothing, a leading or doubled one gives
// an empty piece, and empty text gives no piece at all.
TEST(XmlResTest, SplitGivesPiecesBetweenDelimitersWithoutTrailingEmptyPiece) {
  const SplitCase cases[] = {
      {"a,b,c", {"a", "b", "c"}}, {"a,b,", {"a", "b"}}, {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}}, {"", {}},
      {"abc", {"abc"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(XmlRes::split(c.text, ','), c.pieces) << '"' << c.text << '"';
}

TEST(XmlResTest, SplitIntoListAppendsAfterWhatIsThere) {
  std::vector<std::string> pieces{"kept"};
  XmlRes::split("x;y", ';', pieces);
  EXPECT_EQ(pieces, (std::vector<std::string>{"kept", "x", "y"}));
}

TEST(XmlResTest, TextWithDataRootIsHandedToReadData) {
  RecordingLoader loader;
  loader.loadXMLText("<?xml version=\"1.0\"?><!-- c --><data><item> a &lt; b </item></data>");
  EXPECT_EQ(loader.calls, 1);
  EXPECT_EQ(loader.firstChildText, " a < b ");
}

TEST(XmlResTest, TextWithoutDataRootOrMalformedReadsNothing) {
  // In turn: no text, a well-formed document with another root, an unclosed root, stray bytes
  // before the root, and a mismatched closing tag.
  for (const char* text :
       {"", "<other><item>x</item></other>", "<data><item>x</item>", "\x01\xff<data>", "<data></other>"}) {
    RecordingLoader loader;
    loader.loadXMLText(text);
    EXPECT_EQ(loader.calls, 0) << text;
  }
}

class XmlResFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old root must be saved before it is replaced, or TearDown would leave this test's folder
    // set for later tests.
    previousRoot_ = engine::FileUtils::getInstance()->assetsRoot();
    engine::FileUtils::getInstance()->setAssetsRoot(assets_.path());
  }
  void TearDown() override { engine::FileUtils::getInstance()->setAssetsRoot(previousRoot_); }

  // The stream is a temporary, so the file is flushed and closed when the statement ends, before a
  // loader opens it.
  void writeAsset(const std::string& name, const std::string& text) { std::ofstream(assets_.file(name)) << text; }

 private:
  kit::TempFolder assets_;
  std::string previousRoot_;
};

TEST_F(XmlResFileTest, InitReadsTheAssetThroughTheFileUtilities) {
  writeAsset("list.xml", "<data><item>from file</item></data>");
  RecordingLoader loader;
  loader.init("list.xml");
  EXPECT_EQ(loader.calls, 1);
  EXPECT_EQ(loader.firstChildText, "from file");
}

TEST_F(XmlResFileTest, MissingFileReadsNothing) {
  RecordingLoader loader;
  loader.loadXML("data/absent.xml");
  EXPECT_EQ(loader.calls, 0);
}
}  // namespace
