// The game screen played on the built desktop app, headless, as CI runs it: from the start of a run to the death
// screen by taps on the screen's buttons, and the rank the desktop's leaderboard gives the run.
#include <gtest/gtest.h>

#include <string>

#include "tests/kit/ScriptRun.h"

namespace {

// Seed 1 leaves the wanderer starving on the third day of not eating.
TEST(GameSceneScript, ARunOfNotEatingEndsOnTheDeathScreen) {
  kit::ScriptRun run;
  run.start = "game";
  run.arguments = {"--lang", "ja"};
  kit::ScriptRun::Result result = run.play(
      "wait 3\n"
      "dump morning.json\n"
      "tap dontEat\nwait 2\ntap nextDay\nwait 3\n"
      "tap dontEat\nwait 2\ntap nextDay\nwait 3\n"
      "tap dontEat\nwait 2.5\n"
      "dump death.json\n"
      "wait 2.5\n"
      "dump ranked.json\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;

  rapidjson::Document morning = run.dump("morning.json");
  EXPECT_STREQ(morning["scene"].GetString(), "GameScene");
  EXPECT_EQ(morning["game"]["day"].GetInt(), 1);
  ASSERT_NE(kit::dumpedNode(morning, "eat"), nullptr);
  EXPECT_TRUE((*kit::dumpedNode(morning, "eat"))["enabled"].GetBool());

  rapidjson::Document death = run.dump("death.json");
  const rapidjson::Value& game = death["game"];
  EXPECT_EQ(game["day"].GetInt(), 3);
  EXPECT_TRUE(game["player"]["isDead"].GetBool());
  EXPECT_TRUE(game["player"]["isStarved"].GetBool());
  ASSERT_EQ(game["records"].Size(), 1u);
  EXPECT_STREQ(game["records"][0]["reason"].GetString(), "餓死した");
  EXPECT_EQ(game["records"][0]["days"].GetInt(), 3);
  EXPECT_EQ(game["dieCount"].GetInt(), 1);
  for (const char* button : {"retry", "record", "share"}) {
    const rapidjson::Value* node = kit::dumpedNode(death, button);
    ASSERT_NE(node, nullptr) << button;
    EXPECT_TRUE((*node)["enabled"].GetBool()) << button;
    EXPECT_EQ((*node)["opacity"].GetInt(), 255) << button;
  }

  // The desktop's leaderboard answers the score a moment later, as a server would, with the rank among its scores.
  rapidjson::Document ranked = run.dump("ranked.json");
  const rapidjson::Value* ranking = kit::dumpedNode(ranked, "ranking");
  ASSERT_NE(ranking, nullptr);
  EXPECT_STREQ((*ranking)["text"].GetString(), "全国ランキング：1位");
}

}  // namespace
