/*
 * Checks the Japanese and English text files in the assets folder against tables of what the
 * game's code asks for. Each test parses both files afresh from the source tree, so the tests
 * don't depend on one another or on their order. The key table drives the comparison of key sets
 * and the type checks, while small helpers reduce a text to its printf conversions or its code
 * points so that slots and coloured positions can be compared. A key added to or dropped from the
 * game has to change in the table and in both files together.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/kit/TempFolder.h"

// The two text files shipped in assets/, checked against what the game's code asks of them.
namespace {
// The tests loop over this list, so a further language is covered by adding its file name here.
constexpr const char* kFiles[] = {"localized_ja.json", "localized_en.json"};

// Every key the game looks up, and who asks for it.
const struct {
  const char* key;
  // Read only for the message that reports a missing key.
  const char* usedBy;
} kGameKeys[] = {
    {"TEXT_OK", "social-media promotion dialog"},
    {"TEXT_CANCEL", "social-media promotion dialog"},
    {"TEXT_SOCIAL_MEDIA_PROMOTION_MESSAGE", "social-media promotion dialog"},
    {"URL_SOCIAL_MEDIA_PROMOTION_PAGE", "social-media promotion dialog"},
    {"TEXT_NOTIFICATION_DAY_3", "reminders scheduled on leaving the app"},
    {"TEXT_NOTIFICATION_DAY_5", "reminders scheduled on leaving the app"},
    {"TEXT_NOTIFICATION_DAILY_2000", "reminders scheduled on leaving the app"},
    {"TEXT_APP_NAME", "sharing from the game and home screens"},
    {"URL_SHARE_ANDROID", "sharing from the game and home screens"},
    {"SHARE_RESULT", "sharing a death from the game screen"},
    {"SHARE_HOME", "sharing from the home screen"},
    {"REVIEW", "the game screen's review dialog"},
    {"IMAGE_ADS_CROSS_PROMOTION_BG", "the cross-promotion pop-up"},
    {"TEXT_REGIONS", "region display name"},
    {"TEXT_LANGUAGES", "language display name"},
};

// Building a set makes the order of the table and of the members in a file irrelevant when the two
// are compared.
std::set<std::string> gameKeys() {
  std::set<std::string> keys;
  for (const auto& entry : kGameKeys) keys.insert(entry.key);
  return keys;
}

// The review dialog colours the characters 41 to 45, counted from 0 in code points.
constexpr size_t kReviewColouredFirst = 41;
constexpr size_t kReviewColouredCount = 5;

// A file that can't be opened leaves the text empty, which rapidjson reports as a parse error and
// which yields no object, so a missing file fails the callers' checks instead of slipping through.
rapidjson::Document parse(const std::string& file) {
  std::ifstream in(kit::sourceDir() + "/assets/" + file);
  std::stringstream text;
  text << in.rdbuf();
  rapidjson::Document document;
  document.Parse(text.str().c_str());
  return document;
}

// Gives an empty string both for a missing key and for a value that isn't a string. Callers need
// no check of their own, because their expectations fail on an empty text.
std::string textOf(const rapidjson::Document& document, const char* key) {
  auto found = document.FindMember(key);
  if (found == document.MemberEnd() || !found->value.IsString()) return {};
  return found->value.GetString();
}

// The conversions of a printf format, in order ('i' read as 'd'); "%%" is a literal percent sign.
std::string conversionsOf(const std::string& format) {
  std::string conversions;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    // Skips flags, width, precision and length modifiers to reach the conversion letter: in
    // "%-5.2lld" the search starts at '-' and stops at 'd'.
    size_t j = format.find_first_not_of("-+ #0123456789.hlLqjzt", i + 1);
    // A format that ends inside a conversion, such as "50%", adds '?', which matches neither of
    // the expected lists.
    if (j == std::string::npos) return conversions + '?';
    if (format[j] != '%') conversions += format[j] == 'i' ? 'd' : format[j];
    // Going on from the conversion letter keeps the second '%' of "%%" from opening a conversion
    // of its own.
    i = j;
  }
  return conversions;
}

// Starts a new entry at each byte that isn't a UTF-8 continuation byte (10xxxxxx), so the four
// bytes of "aあ" give two entries, of one and three bytes. A continuation byte at the very start
// gets an entry too, since there is none to append it to.
std::vector<std::string> codePoints(const std::string& utf8) {
  std::vector<std::string> points;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) != 0x80 || points.empty()) points.emplace_back();
    points.back() += char(c);
  }
  return points;
}
}  // namespace

TEST(LocalizationFiles, BothAreJsonObjectsWithExactlyTheGamesKeys) {
  for (const char* file : kFiles) {
    rapidjson::Document document = parse(file);
    ASSERT_FALSE(document.HasParseError())
        << file << ": " << rapidjson::GetParseError_En(document.GetParseError()) << " at " << document.GetErrorOffset();
    ASSERT_TRUE(document.IsObject()) << file;
    std::set<std::string> keys;
    for (const auto& member : document.GetObject()) {
      // rapidjson keeps repeated members and the set would swallow them, so a failed insert is
      // what reveals a duplicate key.
      EXPECT_TRUE(keys.insert(member.name.GetString()).second) << file << " repeats " << member.name.GetString();
    }
    // Equality works both ways: a key the game never asks for fails just as a missing one does.
    EXPECT_EQ(keys, gameKeys()) << file;
  }
}

TEST(LocalizationFiles, TextsAreNonEmptyAndNameListsHaveAnEntryPerIndex) {
  // The display-name lists are read at indices 0 to 2 (regions) and 0 to 1 (languages).
  const std::map<std::string, rapidjson::SizeType> nameLists = {{"TEXT_REGIONS", 3}, {"TEXT_LANGUAGES", 2}};
  for (const char* file : kFiles) {
    rapidjson::Document document = parse(file);
    ASSERT_TRUE(document.IsObject()) << file;
    for (const auto& [key, usedBy] : kGameKeys) {
      auto member = document.FindMember(key);
      ASSERT_NE(member, document.MemberEnd()) << file << " lacks " << key << ", used by " << usedBy;
      const rapidjson::Value& value = member->value;
      auto list = nameLists.find(key);
      // Keys outside nameLists must be plain texts; the others go on to the array checks.
      if (list == nameLists.end()) {
        EXPECT_TRUE(value.IsString() && value.GetStringLength() > 0) << file << " " << key;
        continue;
      }
      // The size must match exactly, so a fourth region name fails like a missing third one.
      ASSERT_TRUE(value.IsArray() && value.Size() == list->second) << file << " " << key;
      for (const auto& name : value.GetArray()) EXPECT_TRUE(name.IsString() && name.GetStringLength() > 0) << key;
    }
  }
}

// Slots are compared as type letters in order: a translation that puts the food before the day
// gives "sd" and fails, while "%02d" in place of "%d" still counts as 'd'.
TEST(LocalizationFiles, ShareTextsHaveTheSlotsTheScreensFill) {
  for (const char* file : kFiles) {
    rapidjson::Document document = parse(file);
    ASSERT_TRUE(document.IsObject()) << file;
    // The game screen passes the day and the food's name; the home screen passes the link.
    EXPECT_EQ(conversionsOf(textOf(document, "SHARE_RESULT")), "ds") << file;
    EXPECT_EQ(conversionsOf(textOf(document, "SHARE_HOME")), "s") << file;
  }
}

TEST(LocalizationFiles, ReviewTextColoursWholeWordsOnOneLine) {
  // 41 + 5 - 1 = 45, the index of the last coloured character.
  const size_t last = kReviewColouredFirst + kReviewColouredCount - 1;
  for (const char* file : kFiles) {
    rapidjson::Document document = parse(file);
    ASSERT_TRUE(document.IsObject()) << file;
    std::vector<std::string> review = codePoints(textOf(document, "REVIEW"));
    // The text needs at least 46 code points, or the indexing below would run past the end.
    ASSERT_GT(review.size(), last) << file;
    for (size_t i = kReviewColouredFirst; i <= last; ++i) EXPECT_NE(review[i], "\n") << file << " at " << i;
    // A space at either end would mean that the range starts or stops beside a word; spaces inside
    // it are allowed.
    EXPECT_NE(review[kReviewColouredFirst], " ") << file;
    EXPECT_NE(review[last], " ") << file;
  }
}

TEST(LocalizationFiles, AddressesAreHttps) {
  for (const char* file : kFiles) {
    rapidjson::Document document = parse(file);
    ASSERT_TRUE(document.IsObject()) << file;
    for (const char* key : {"URL_SHARE_ANDROID", "URL_SOCIAL_MEDIA_PROMOTION_PAGE"}) {
      // Searching backwards from position 0 can match only at the start, so the result is 0 for an
      // address with the prefix and npos otherwise.
      EXPECT_EQ(textOf(document, key).rfind("https://", 0), 0u) << file << " " << key;
    }
  }
}
