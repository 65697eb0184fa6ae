/*
 * Checks how Game passes platform events on to the listeners registered with it, and when it drops
 * them. Events come in through CommonFunction, through Game's own callbacks or from the desktop
 * game services, whose replies need frames or time to pass. A Screen stands in as listener and
 * turns each call into a line of text, so that tests compare order and content together. Unusable
 * numbers and missing listeners are covered as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bridge/CommonFunction.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "frame/CommonListener.h"
#include "frame/Game.h"
#include "frame/GameCenterListener.h"
#include "frame/SocialShareListener.h"
#include "frame/StoreReviewListener.h"
#include "platform/desktop/DesktopGameServices.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/GameKit.h"

namespace {

// Writes down every event it hears, one line each.
struct Screen : GameCenterListener, SocialShareListener, CommonListener, StoreReviewListener {
  std::vector<std::string> heard;

  void onGameCenterConnectionStatusChanged(int status) override { heard.push_back("status " + std::to_string(status)); }
  // The two unnamed flags are left out of the line; the last one adds " best".
  void onGameCenterScoreSubmitted(const std::string& name, int64_t score, bool, bool, bool allTime) override {
    heard.push_back("submitted " + name + " " + std::to_string(score) + (allTime ? " best" : ""));
  }
  void onGameCenterRankRetrieved(const std::string& key, int rank) override {
    heard.push_back("rank " + key + " " + std::to_string(rank));
  }
  void onGameCenterIncrementalAchievementStepped(const std::string& name, int steps) override {
    heard.push_back("stepped " + name + " " + std::to_string(steps));
  }
  void onSocialShareSuccess() override { heard.push_back("share ok"); }
  void onSocialShareFailed() override { heard.push_back("share failed"); }
  void onCommonEvent(const std::string& key, const std::string& value) override {
    heard.push_back("common " + key + "=" + value);
  }
  void onStoreReviewRequested() override { heard.push_back("review"); }
};

// Which listeners are registered, the event sent, and the lines expected in order. The common
// listener is registered in each case.
struct CommonEvent {
  const char* what;
  bool shareListener;
  bool gameCenterListener;
  const char* key;
  const char* value;
  std::vector<std::string> heard;
};

class CommonCallbackRouting : public testing::TestWithParam<CommonEvent> {};

TEST_P(CommonCallbackRouting, ReachesTheRegisteredListeners) {
  kit::GameKit kit;
  Screen screen;
  const CommonEvent& event = GetParam();
  if (event.shareListener) kit.game().setSocialShareListener(&screen);
  if (event.gameCenterListener) kit.game().setGameCenterListener(&screen);
  kit.game().setCommonListener(&screen);

  // The way the Java side's native callback comes in.
  CommonFunction::getInstance()->notifyCommon(event.key, event.value);

  EXPECT_EQ(screen.heard, event.heard);
}

// A share result goes to the share listener alone, also under a longer key such as
// GameShare_Twitter, and falls to the common listener when there is none. A rank is told to both,
// the Game Center listener first. The whole text must be a number that fits an int: "12a", an
// empty text and 99999999999 reach the common listener only.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommonCallbackRouting,
    testing::Values(
        CommonEvent{"share succeeded", true, true, "GameShare", "1", {"share ok"}},
        CommonEvent{"share failed", true, true, "GameShare", "0", {"share failed"}},
        CommonEvent{"share with a longer key", true, false, "GameShare_Twitter", "1", {"share ok"}},
        CommonEvent{"share without a share listener", false, true, "GameShare", "1", {"common GameShare=1"}},
        CommonEvent{
            "rank", false, true, "GameCenter_Rank", "123", {"rank GameCenter_Rank 123", "common GameCenter_Rank=123"}},
        CommonEvent{"rank that is not a number", false, true, "GameCenter_Rank", "12a", {"common GameCenter_Rank=12a"}},
        CommonEvent{"empty rank", false, true, "GameCenter_Rank", "", {"common GameCenter_Rank="}},
        CommonEvent{
            "rank beyond int", false, true, "GameCenter_Rank", "99999999999", {"common GameCenter_Rank=99999999999"}},
        CommonEvent{"rank without a listener", true, false, "GameCenter_Rank", "5", {"common GameCenter_Rank=5"}},
        CommonEvent{"other event", true, true, "Something", "x", {"common Something=x"}}),
    kit::CaseName());

TEST(GameEventsTest, NoListenerMeansNothingHappens) {
  kit::GameKit kit;
  // Lets the start-up's own work finish first, so that its ad calls, log lines and writes are not
  // taken for effects of the events.
  kit.advance(0.1);
  const std::vector<std::string> adCallsBefore = kit.adCalls();
  const std::string storeFile = kit.dataFolder().file("store.sqlite");
  // Every write reaches the journal first, so unchanged files mean nothing was stored.
  const auto storeBytes = [&] {
    return engine::FileUtils::readFile(storeFile).value_or("") +
           engine::FileUtils::readFile(storeFile + "-wal").value_or("");
  };
  const std::string storedBefore = storeBytes();
  const size_t valuesBefore = kit.store().size();
  // Emptied last, so any line found afterwards comes from the three events below.
  kit.clearLog();

  CommonFunction::getInstance()->notifyCommon("GameShare", "1");
  CommonFunction::getInstance()->notifyCommon("GameCenter_Rank", "3");
  kit.game().onPlayerCenteredScores("score_ranking", 2, 2, R"([{"rank":3}])");
  kit.advance(0.1);

  EXPECT_EQ(kit.adCalls(), adCallsBefore);
  // The message after the check is evaluated only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(kit.logLines().empty()) << kit.logLines().front();
  EXPECT_EQ(kit.store().size(), valuesBefore);
  // Compared inside EXPECT_TRUE so that a failure prints the short message and not the raw bytes
  // of the store.
  EXPECT_TRUE(storeBytes() == storedBefore) << "the store was written";
}

// A reply with the scores around the player, and what the listener must hear; an empty list means
// nothing at all.
struct CenteredScores {
  const char* what;
  const char* json;
  std::vector<std::string> heard;
};

class PlayerCenteredScores : public testing::TestWithParam<CenteredScores> {};

// The listener's key is GameCenter_Rank_ followed by the leaderboard's name. The reply must be an
// array with a single entry whose rank is a number: 4.9 is cut to 4, while text, a missing rank or
// 1e300, which no int can hold, gives no event.
TEST_P(PlayerCenteredScores, GiveARankOnlyForExactlyOneEntryWithANumber) {
  kit::GameKit kit;
  Screen screen;
  kit.game().setGameCenterListener(&screen);
  kit.game().onPlayerCenteredScores("score_ranking", 2, 2, GetParam().json);
  EXPECT_EQ(screen.heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerCenteredScores,
    testing::Values(
        CenteredScores{"one entry", R"([{"rank":17,"score":40}])", {"rank GameCenter_Rank_score_ranking 17"}},
        CenteredScores{"fraction truncated", R"([{"rank":4.9}])", {"rank GameCenter_Rank_score_ranking 4"}},
        CenteredScores{"two entries", R"([{"rank":1},{"rank":2}])", {}}, CenteredScores{"no entry", "[]", {}},
        CenteredScores{"rank as text", R"([{"rank":"17"}])", {}}, CenteredScores{"no rank", R"([{"score":40}])", {}},
        CenteredScores{"rank too large", R"([{"rank":1e300}])", {}}, CenteredScores{"an object", R"({"rank":3})", {}},
        CenteredScores{"not json", "rank 3", {}}),
    kit::CaseName());

TEST(GameEventsTest, LeaderboardEventsReachTheScreen) {
  kit::GameKit kit;
  kit.step();  // the start-up's sign-in has reported
  Screen screen;
  kit.game().setGameCenterListener(&screen);
  // Signing out is reported as status 0 once the next frame has been played.
  kit.game().signOutGameCenter();
  kit.step();
  kit.game().incrementAchievement("eater", 3);
  kit.step();
  // Null takes the listener away. The sign-in that follows would otherwise add another status
  // line.
  kit.game().setGameCenterListener(nullptr);
  kit.game().signInGameCenter();
  kit.step();
  EXPECT_EQ(screen.heard, (std::vector<std::string>{"status 0", "stepped eater 3"}));
}

TEST(GameEventsTest, LocalLeaderboardAnswersEachScoreWithItsRank) {
  kit::GameKit kit;
  kit.step();  // the start-up's sign-in has reported
  Screen screen;
  kit.game().setGameCenterListener(&screen);
  // A rank is one more than the number of higher scores kept, and repeated scores are kept twice.
  // The second 9 ties for rank 1 and still counts as best, while the 1 has 9, 9, 7 and 5 above it
  // and gets rank 5.
  for (int days : {5, 9, 7, 9, 1}) {
    kit.game().submitScore(Game::kLeaderboardName, days);
    kit.step();
    // The submission is heard first and the rank only after this delay. Waiting in each round
    // keeps the two lines of a score together.
    kit.advance(DesktopGameServices::kScoreAnswerSeconds);
  }
  EXPECT_EQ(screen.heard, (std::vector<std::string>{
                              "submitted score_ranking 5 best",
                              "rank GameCenter_Rank 1",
                              "submitted score_ranking 9 best",
                              "rank GameCenter_Rank 1",
                              "submitted score_ranking 7",
                              "rank GameCenter_Rank 2",
                              "submitted score_ranking 9 best",
                              "rank GameCenter_Rank 1",
                              "submitted score_ranking 1",
                              "rank GameCenter_Rank 5",
                          }));

  // The scores stay in the store for the next launch.
  kit.relaunch();
  Screen next;
  kit.game().setGameCenterListener(&next);
  // The new start's sign-in may be reported to this screen, which is why the check below looks at
  // the last line alone.
  kit.step();
  kit.game().submitScore(Game::kLeaderboardName, 8);
  kit.advance(DesktopGameServices::kScoreAnswerSeconds);
  // Both nines from before the relaunch are above 8, so the rank is 3.
  EXPECT_EQ(next.heard.back(), "rank GameCenter_Rank 3");
}

TEST(GameEventsTest, AStepCountThatIsNoIntReachesNoScreen) {
  kit::GameKit kit;
  Screen screen;
  kit.game().setGameCenterListener(&screen);
  // Converting such a double to int has no defined result in C++, so these values have to be
  // dropped before the conversion. The call after the loop shows that an ordinary fraction still
  // gets through, cut from 2.7 to 2.
  for (double steps : {std::nan(""), 1e300, -1e300}) kit.game().onIncrementalAchievementStepped("eater", steps);
  kit.game().onIncrementalAchievementStepped("eater", 2.7);
  EXPECT_EQ(screen.heard, (std::vector<std::string>{"stepped eater 2"}));
}

TEST(GameEventsTest, ShowLeaderboardSignsInFirstWhenSignedOut) {
  kit::GameKit kit;
  kit.game().signOutGameCenter();
  ASSERT_FALSE(kit.game().isSignedInGameCenter());
  // While signed out, the first call signs in and shows nothing; the player has to ask again to
  // see the board.
  kit.game().showLeaderboard(Game::kLeaderboardName, false);
  EXPECT_TRUE(kit.game().isSignedInGameCenter());
  EXPECT_FALSE(kit.logged("leaderboard \"score_ranking\" shown"));
  kit.game().showLeaderboard(Game::kLeaderboardName, false);
  EXPECT_TRUE(kit.logged("leaderboard \"score_ranking\" shown"));
  // With true as the second argument the board is shown under an empty name, although a name is
  // passed.
  kit.game().showLeaderboard(Game::kLeaderboardName, true);
  EXPECT_TRUE(kit.logged("leaderboard \"\" shown"));
}

TEST(GameEventsTest, ReviewTellsTheReviewListenerFirst) {
  kit::GameKit kit;
  Screen screen;
  kit.game().setStoreReviewListener(&screen);
  kit.game().review();
  kit.game().onReviewRated();
  kit.game().onReviewDeclined();
  // The three calls together give two review events and open a single link.
  EXPECT_EQ(screen.heard, (std::vector<std::string>{"review", "review"}));
  EXPECT_EQ(kit.openedLinks().size(), 1u);
}

}  // namespace
