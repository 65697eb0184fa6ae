// The desktop app played past the last second a 32-bit clock holds (2038-01-19 03:14:07 UTC), as a 32-bit phone
// will meet it: the game's time is 64-bit seconds on every build, so a day, a death and its date in the book of
// runs, the reminders of a leave and the promotion's pacing on return come out as on any other date. It runs in
// every build: on the 32-bit ARM one under qemu, where time_t itself ends in 2038.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/kit/ScriptRun.h"

namespace {

constexpr std::int64_t kChristmasEve2040 = 2240000000;  // 2040-12-24 22:13:20 UTC
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

rapidjson::Document notifications(const kit::ScriptRun& run) {
  rapidjson::Document schedule;
  schedule.Parse(engine::FileUtils::readFile(run.dataFolder().file("notifications.json")).value_or("").c_str());
  EXPECT_TRUE(schedule.IsArray()) << "no notifications.json";
  return schedule;
}

// Seed 1 leaves the wanderer starving on the third day of not eating.
TEST(FarFutureRun, ADayADeathALeaveAndAReturnIn2040PlayAsOnAnyDate) {
  kit::ScriptRun run;
  run.now = kChristmasEve2040;
  run.seed = 1;
  run.start = "game";
  run.arguments = {"--lang", "en"};
  kit::ScriptRun::Result result = run.play(
      "wait 3\n"
      "tap dontEat\nwait 2\ntap nextDay\nwait 3\n"
      "dump secondDay.json\n"
      "tap dontEat\nwait 2\ntap nextDay\nwait 3\n"
      "tap dontEat\nwait 2.5\n"
      "dump death.json\n"
      "background\nwait 60\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;

  EXPECT_EQ(run.dump("secondDay.json")["game"]["day"].GetInt(), 2);
  rapidjson::Document death = run.dump("death.json");
  const rapidjson::Value& game = death["game"];
  EXPECT_TRUE(game["player"]["isStarved"].GetBool());
  EXPECT_EQ(game["dieCount"].GetInt(), 1);
  ASSERT_EQ(game["records"].Size(), 1u);
  EXPECT_EQ(game["records"][0]["days"].GetInt(), 3);
  EXPECT_STREQ(game["records"][0]["date"].GetString(), "2040/12/24  22:13") << "15.5 s into the run, in UTC";

  // Left at 22:13 on the clock --now started: the daily reminder is due at 20:00 the next day, 1307 minutes on.
  rapidjson::Document schedule = notifications(run);
  ASSERT_EQ(schedule.Size(), 3u);
  EXPECT_STREQ(schedule[2]["id"].GetString(), "DAILY_2000");
  EXPECT_EQ(schedule[2]["delayMinutes"].GetInt(), 1307);
  for (const rapidjson::Value& reminder : schedule.GetArray()) {
    EXPECT_EQ(reminder["scheduledAt"].GetInt64(), kChristmasEve2040 + 15) << reminder["id"].GetString();
  }

  // An hour on: the return cancels the reminders, and the promotion, whose clock the first launch started, waits
  // for its day.
  run.now = kChristmasEve2040 + kHour;
  run.start = "home";
  result = run.play("wait 1\nbackground\nwait 1\nforeground\nwait 1\ndump back.json\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(notifications(run).Size(), 0u);
  EXPECT_EQ(kit::dumpedNode(run.dump("back.json"), "OK"), nullptr) << "the promotion came before its day";
  {
    engine::KeyValueStore store(run.dataFolder().file("store.sqlite"));
    EXPECT_EQ(store.getInteger64ForKey("KEY_SOCIAL_MEDIA_PROMOTION_TIME", 0), kChristmasEve2040);
  }

  // A day after the first launch it comes.
  run.now = kChristmasEve2040 + kDay;
  result = run.play("wait 1\ndump promoted.json\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_NE(kit::dumpedNode(run.dump("promoted.json"), "OK"), nullptr) << "no promotion a day after the first launch";
}

}  // namespace
