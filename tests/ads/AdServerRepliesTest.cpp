/*
 * Feeds reply bodies as plain strings to the three parsers of ad server replies and checks what
 * they return, with no network or game running. Throughout, a body whose top level is not a JSON
 * object gives no value at all. Inside an object, a missing or wrongly typed member only falls
 * back to a default, and the rest of the reply still counts. The first two parsers are checked by
 * case tables, the app list by two plain tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/AdServerReplies.h"
#include "tests/kit/CaseName.h"

namespace {

// When read is false the two weights are not compared, so their zeros in the table mean nothing.
struct RatioCase {
  const char* what;
  const char* body;
  bool read;
  int nend;
  int imobile;
};

class InterstitialRatioReply : public testing::TestWithParam<RatioCase> {};

TEST_P(InterstitialRatioReply, ReadsBothWeightsAndDefaultsTheMissingOne) {
  const RatioCase& c = GetParam();
  // The second argument is the default for a missing weight, so a 50 in the table stands for a
  // member that was not taken from the body.
  const std::optional<InterstitialWeights> weights = parseInterstitialRatio(c.body, 50);
  // A fatal check, because the lines below dereference the optional.
  ASSERT_EQ(weights.has_value(), c.read);
  if (!c.read) return;
  EXPECT_EQ(weights->nend, c.nend);
  EXPECT_EQ(weights->imobile, c.imobile);
}

// 4294967296 is 2 to the power of 32. Cutting it to 32 bits would give 0, so the expected 50 shows
// that it is rejected and not truncated.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialRatioReply,
    testing::Values(RatioCase{"both", R"({"nend": 0, "imobile": 10})", true, 0, 10},
                    RatioCase{"only nend", R"({"nend": 80})", true, 80, 50},
                    RatioCase{"only imobile", R"({"imobile": 5, "other": 1})", true, 50, 5},
                    RatioCase{"empty object", "{}", true, 50, 50},
                    RatioCase{"negative weights kept", R"({"nend": -3, "imobile": -4})", true, -3, -4},
                    RatioCase{"text weight counts as absent", R"({"nend": "80", "imobile": 10})", true, 50, 10},
                    RatioCase{"fraction counts as absent", R"({"nend": 1.5, "imobile": true})", true, 50, 50},
                    RatioCase{"too large for an int counts as absent", R"({"nend": 4294967296})", true, 50, 50},
                    RatioCase{"array", "[1, 2]", false, 0, 0}, RatioCase{"number", "7", false, 0, 0},
                    RatioCase{"not json", "<html>", false, 0, 0}, RatioCase{"empty body", "", false, 0, 0},
                    RatioCase{"cut short", R"({"nend": 1)", false, 0, 0}),
    kit::CaseName());

struct IntervalCase {
  const char* what;
  const char* body;
  bool read;
  float seconds;
};

class NativeReloadReply : public testing::TestWithParam<IntervalCase> {};

TEST_P(NativeReloadReply, GivesMinutesInSecondsOrTheFallback) {
  const IntervalCase& c = GetParam();
  // The fallback is already in seconds and comes back unchanged, while a member is multiplied by
  // 60: 3 gives 180.
  const std::optional<float> seconds = parseNativeReloadInterval(c.body, 420.0f);
  ASSERT_EQ(seconds.has_value(), c.read);
  if (c.read) {
    EXPECT_FLOAT_EQ(*seconds, c.seconds);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NativeReloadReply,
    testing::Values(IntervalCase{"three minutes", R"({"adfuriInterval": 3})", true, 180.0f},
                    IntervalCase{"without the member", R"({"other": 3})", true, 420.0f},
                    IntervalCase{"text counts as absent", R"({"adfuriInterval": "3"})", true, 420.0f},
                    IntervalCase{"array", "[3]", false, 0.0f}, IntervalCase{"garbage", "\x01\xff{", false, 0.0f}),
    kit::CaseName());

TEST(PromotedAppsReply, ListsTheEntriesInSlotOrderWithEmptyTextsForMissingMembers) {
  // App3 stands before App1 in the body, so the expected order can't come from the order of the
  // text. App9 and the text under App2 give no entry, which leaves two.
  const auto apps = parsePromotedApps(R"({"App3": {"img": "c.png", "URL": "store/c"}, "App9": {"img": "x"},
                                          "App1": {"img": "a.png"}, "App2": "not an entry"})");
  ASSERT_TRUE(apps.has_value());
  ASSERT_EQ(apps->size(), 2u);
  EXPECT_EQ((*apps)[0].image, "a.png");
  EXPECT_EQ((*apps)[0].link, "");
  EXPECT_EQ((*apps)[1].image, "c.png");
  EXPECT_EQ((*apps)[1].link, "store/c");
}

TEST(PromotedAppsReply, WrongTypedMembersCountAsAbsentAndOtherTopLevelsGiveNothing) {
  const auto apps = parsePromotedApps(R"({"App2": {"img": 7, "URL": ["x"]}})");
  ASSERT_TRUE(apps.has_value());
  // An entry that is an object keeps its place in the list even when neither of its members can be
  // used.
  ASSERT_EQ(apps->size(), 1u);
  EXPECT_EQ((*apps)[0].image, "");
  EXPECT_EQ((*apps)[0].link, "");

  // An empty object is a valid list with no entries, which callers can tell apart from a body that
  // is no list.
  EXPECT_TRUE(parsePromotedApps("{}")->empty());
  EXPECT_FALSE(parsePromotedApps(R"([{"img": "a"}])").has_value());
  EXPECT_FALSE(parsePromotedApps("not json").has_value());
}

}  // namespace
