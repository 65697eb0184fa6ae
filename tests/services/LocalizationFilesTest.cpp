/*
 * Holds the two localized text files to one hand-kept table of keys, so that a key missing from a
 * file, extra in it or repeated there fails a test. Each test parses both files afresh and stops
 * at the first whose root is not an object, because member lookups need one. Beyond the key set,
 * the tests check value types, printf slots, the coloured stretch of the review text and the
 * scheme of the addresses. Nothing here reads the table or the constants from the game's code, so
 * they must be kept in step with it by hand.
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
// Names relative to the assets folder; parse() adds the path.
constexpr const char* kFiles[] = {"localized_ja.json", "localized_en.json"};

// Every key the game looks up, and who asks for it.
const struct {
  // Only the message for a missing key prints usedBy, so its wording decides no result.
  const char* key;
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
    {"TEXT_VIDEO_OFFER", "the rewarded video's offer dialog"},
    {"TEXT_VIDEO_REWARD", "the rewarded video's reward dialog"},
    {"TEXT_VIDEO_REWARD_RESULT", "the death screen's video reward"},
    {"TEXT_SHARE_REWARD", "the death screen's share reward"},
    {"TEXT_COLLECTION_VIDEO_REWARD", "the collection tab's video reward"},
    {"TEXT_EARNED", "the death screen's taru power earned"},
    {"TEXT_REMAINING", "the death screen's count of deaths to the next video offer"},
    {"TEXT_NATIONAL_RANKING", "the death screen's rank"},
    {"TEXT_DAY_NUMBER", "the game screen's day"},
    {"TEXT_DAY_SUFFIX", "the game screen's day"},
    {"TEXT_RISK", "the game screen's risk"},
    {"TEXT_STOMACH", "the game screen's vitals"},
    {"TEXT_STAMINA", "the game screen's vitals"},
    {"TEXT_DIED", "the death screen's headline"},
    {"TEXT_NOTHING_FOUND", "a nothing-found day's headline"},
    {"TEXT_ATE", "the result's headline"},
    {"TEXT_LEFT", "the result's headline"},
    {"TEXT_CAUSE_PREFIX", "the death screen's cause"},
    {"TEXT_STARVED", "the book of runs' death by hunger"},
    {"TEXT_TARU_GREETING", "the taru power dialog"},
    {"TEXT_TARU_OFFER", "the taru power dialog"},
    {"TEXT_TARU_SAME_FOOD", "the taru power dialog"},
    {"TEXT_TARU_RISK_LOWERED", "the taru power dialog"},
    {"TEXT_TARU_OTHER_FOOD", "the taru power dialog"},
    {"TEXT_TARU_CHOOSE", "the taru power dialog"},
    {"TEXT_HOME_LINE", "the home screen's line"},
    {"TEXT_CARD_EATEN", "the food card"},
    {"TEXT_CARD_DIED", "the food card"},
    {"TEXT_CARD_CAUSES", "the food card's cause titles"},
    {"TEXT_CARD_NO_CAUSES", "the food card"},
    {"TEXT_CARD_PRICE", "the food card"},
    {"TEXT_SWITCH_OFF_QUESTION", "the switch-off dialog"},
    {"TEXT_SWITCH_OFF_EXPLANATION", "the switch-off dialog"},
    {"TEXT_SWITCH_ON_QUESTION", "the switch-on dialog"},
    {"TEXT_SWITCH_ON_EXPLANATION", "the switch-on dialog"},
    {"TEXT_BEST", "the ranking tab's title"},
    {"TEXT_CURRENT_RANK", "the ranking tab's rank"},
};

// Texts that may be empty: English writes the day as "Day 3" in the number and needs no word after it.
const std::set<std::string> kMayBeEmpty = {"TEXT_DAY_SUFFIX"};

// Collected as a set so that it compares with a file's keys whatever the order of either.
std::set<std::string> gameKeys() {
  std::set<std::string> keys;
  for (const auto& entry : kGameKeys) keys.insert(entry.key);
  return keys;
}

// The review dialog colours the characters 41 to 45, counted from 0 in code points.
constexpr size_t kReviewColouredFirst = 41;
// Counts the first character too: 41 + 5 - 1 = 45 is the last one.
constexpr size_t kReviewColouredCount = 5;

// Does not fail by itself: a file that cannot be opened gives an empty text, which comes back as a
// document with a parse error and a null root. Parse() copies the strings, so the document may
// outlive the local text.
rapidjson::Document parse(const std::string& file) {
  std::ifstream in(kit::sourceDir() + "/assets/" + file);
  std::stringstream text;
  text << in.rdbuf();
  rapidjson::Document document;
  document.Parse(text.str().c_str());
  return document;
}

// Gives an empty string both for a missing key and for a value that is not a string, so callers
// see a failed comparison instead of RapidJSON's own assertion. The document must already be known
// to be an object.
std::string textOf(const rapidjson::Document& document, const char* key) {
  auto found = document.FindMember(key);
  if (found == document.MemberEnd() || !found->value.IsString()) return {};
  return found->value.GetString();
}

// The conversions of a printf format, in order ('i' read as 'd'); "%%" is a literal percent sign.
std::string conversionsOf(const std::string& format) {
  // "Day %d: %s" gives "ds" and "100%%" gives an empty string.
  std::string conversions;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    // Skips flags, width, precision and length, so for "%02lld" j lands on the 'd'. A '$' is not
    // skipped: "%1$s" yields '$' and fails the comparison.
    size_t j = format.find_first_not_of("-+ #0123456789.hlLqjzt", i + 1);
    // A format that ends inside a conversion, such as "50%", gets a '?' that no expected slot
    // string contains.
    if (j == std::string::npos) return conversions + '?';
    if (format[j] != '%') conversions += format[j] == 'i' ? 'd' : format[j];
    // Resumes after the conversion character. Without this the second sign of "%%" would start a
    // conversion of its own, and "%%d" would count as a slot.
    i = j;
  }
  return conversions;
}

// Splits at every byte that is not a UTF-8 continuation byte (binary 10xxxxxx), so a kana of three
// bytes makes one entry, just as an ASCII letter does. This lets the review test index by
// character.
std::vector<std::string> codePoints(const std::string& utf8) {
  std::vector<std::string> points;
  for (unsigned char c : utf8) {
    // The empty() test gives a stray continuation byte at the very start an entry of its own,
    // since back() needs one to exist.
    if ((c & 0xC0) != 0x80 || points.empty()) points.emplace_back();
    points.back() += char(c);
  }
  return points;
}
}  // namespace

TEST(LocalizationFiles, BothAreJsonObjectsWithExactlyTheGamesKeys) {
  for (const char* file : kFiles) {
    rapidjson::Document document = parse(file);
    // Checked before the object test so that the failure gives the parser's reason and byte
    // offset.
    ASSERT_FALSE(document.HasParseError())
        << file << ": " << rapidjson::GetParseError_En(document.GetParseError()) << " at " << document.GetErrorOffset();
    ASSERT_TRUE(document.IsObject()) << file;
    std::set<std::string> keys;
    for (const auto& member : document.GetObject()) {
      // RapidJSON keeps repeated members and FindMember() returns the first, so a repeat would
      // otherwise go unnoticed with its later text unused.
      EXPECT_TRUE(keys.insert(member.name.GetString()).second) << file << " repeats " << member.name.GetString();
    }
    // Equality works both ways: it catches a key the file lacks and a key the table does not list.
    EXPECT_EQ(keys, gameKeys()) << file;
  }
}

TEST(LocalizationFiles, TextsAreNonEmptyAndNameListsHaveAnEntryPerIndex) {
  // The display-name lists are read at indices 0 to 2 (regions) and 0 to 1 (languages), the card's cause
  // titles at 0 to 2.
  const std::map<std::string, rapidjson::SizeType> nameLists = {
      {"TEXT_REGIONS", 3}, {"TEXT_LANGUAGES", 2}, {"TEXT_CARD_CAUSES", 3}};
  for (const char* file : kFiles) {
    rapidjson::Document document = parse(file);
    ASSERT_TRUE(document.IsObject()) << file;
    for (const auto& [key, usedBy] : kGameKeys) {
      auto member = document.FindMember(key);
      // Fatal, because the end iterator must not be dereferenced below. It leaves the whole test,
      // so the second file is not examined after a gap in the first.
      ASSERT_NE(member, document.MemberEnd()) << file << " lacks " << key << ", used by " << usedBy;
      const rapidjson::Value& value = member->value;
      auto list = nameLists.find(key);
      if (list == nameLists.end()) {
        // kMayBeEmpty relaxes only the length: such a text must still be present and a string.
        EXPECT_TRUE(value.IsString() && (value.GetStringLength() > 0 || kMayBeEmpty.count(key))) << file << " " << key;
        continue;
      }
      // The type is tested first because Size() and GetArray() need an array. The size must match
      // exactly, so a surplus entry fails as well.
      ASSERT_TRUE(value.IsArray() && value.Size() == list->second) << file << " " << key;
      for (const auto& name : value.GetArray()) EXPECT_TRUE(name.IsString() && name.GetStringLength() > 0) << key;
    }
  }
}

TEST(LocalizationFiles, TemplatesHaveTheSlotsTheScreensFill) {
  // The game screen shares the day and the food's name and shows the day; the home screen shares the link; the
  // death screen and the ranking tab show a rank, grouped with commas.
  const std::map<std::string, std::string> slots = {{"SHARE_RESULT", "ds"},
                                                    {"SHARE_HOME", "s"},
                                                    {"TEXT_DAY_NUMBER", "d"},
                                                    {"TEXT_NATIONAL_RANKING", "s"},
                                                    {"TEXT_CURRENT_RANK", "s"}};
  for (const char* file : kFiles) {
    rapidjson::Document document = parse(file);
    ASSERT_TRUE(document.IsObject()) << file;
    // Order and number both count: "sd" or "dss" fails where "ds" is expected. A missing key reads
    // as an empty text and matches none of these.
    for (const auto& [key, conversions] : slots)
      EXPECT_EQ(conversionsOf(textOf(document, key.c_str())), conversions) << file << " " << key;
  }
}

TEST(LocalizationFiles, ReviewTextColoursWholeWordsOnOneLine) {
  const size_t last = kReviewColouredFirst + kReviewColouredCount - 1;
  for (const char* file : kFiles) {
    rapidjson::Document document = parse(file);
    ASSERT_TRUE(document.IsObject()) << file;
    std::vector<std::string> review = codePoints(textOf(document, "REVIEW"));
    // The text needs at least 46 code points for index 45 to exist. A missing text arrives here as
    // an empty vector and stops before the indexing.
    ASSERT_GT(review.size(), last) << file;
    for (size_t i = kReviewColouredFirst; i <= last; ++i) EXPECT_NE(review[i], "\n") << file << " at " << i;
    // Only the two ends are tested for a space; one in between is allowed, so the stretch may
    // cover several words.
    EXPECT_NE(review[kReviewColouredFirst], " ") << file;
    EXPECT_NE(review[last], " ") << file;
  }
}

TEST(LocalizationFiles, AddressesAreHttps) {
  for (const char* file : kFiles) {
    rapidjson::Document document = parse(file);
    ASSERT_TRUE(document.IsObject()) << file;
    for (const char* key : {"URL_SHARE_ANDROID", "URL_SOCIAL_MEDIA_PROMOTION_PAGE"}) {
      // rfind() with position 0 tries the start alone, so this is a prefix test; a missing address
      // gives npos and fails.
      EXPECT_EQ(textOf(document, key).rfind("https://", 0), 0u) << file << " " << key;
    }
  }
}
