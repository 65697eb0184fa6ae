// The record screen played on the built desktop app, headless, as a player would: a food met in a run is
// switched off on its card, and the next run, drawn from the same seed, offers another food instead.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/kit/ScriptRun.h"

namespace {

constexpr std::int64_t kHalfAnHourAndAMinute = 31 * 60;

class RecordScriptTest : public testing::Test {
 protected:
  // Seed 3 offers a food of the second category on the first day: its icon is in the grid's first rows, where a
  // tap reaches it without scrolling.
  RecordScriptTest() {
    run.arguments = {"--lang", "ja"};
    run.seed = 3;
  }

  void play(const std::string& start, const std::string& script) {
    run.start = start;
    kit::ScriptRun::Result result = run.play(script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
  }

  // A rewarded video watched to its end on the collection tab: 20 taru power. The video loads first, so that
  // the tab offers it when it opens.
  void watchVideo() {
    play("record",
         "wait 3\ntap record.tab.collection\nwait 0.1\ntap record.video\ntap record.videoDialog.watch\nwait 6\n"
         "tap adVideoClose\nwait 0.5\ntap record.rewardDialog.ok\n");
    run.now += kHalfAnHourAndAMinute;
  }

  kit::ScriptRun run;
};

const rapidjson::Value* findFood(const rapidjson::Document& state, int category, int index) {
  for (const rapidjson::Value& food : state["game"]["collection"].GetArray()) {
    if (food["category"].GetInt() == category && food["index"].GetInt() == index) return &food;
  }
  return nullptr;
}

TEST_F(RecordScriptTest, AFoodSwitchedOffOnItsCardIsNotOfferedInTheNextRun) {
  // A run of one day: the day's food is eaten, so it is met.
  play("game", "wait 4\ndump first.json\ntap eat\nwait 6\ndump met.json\n");
  rapidjson::Document first = run.dump("first.json");
  const std::string firstFood = first["game"]["name"].GetString();
  rapidjson::Document met = run.dump("met.json");
  int category = -1;
  int index = -1;
  for (const rapidjson::Value& food : met["game"]["collection"].GetArray()) {
    if (food["unlocked"].GetBool()) {
      category = food["category"].GetInt();
      index = food["index"].GetInt();
    }
  }
  ASSERT_GE(category, 0) << "no food was met on the first day";
  ASSERT_LE(category, 1) << "the food met is below the grid's first rows; choose a seed that meets an earlier one";
  int taruPower = met["game"]["player"]["anotherFoodCount"].GetInt();

  // Two videos half an hour apart pay for the switch: 20 more each.
  watchVideo();
  watchVideo();
  std::string food = "record.food." + std::to_string(category) + "." + std::to_string(index);
  play("record", "tap record.tab.collection\nwait 0.1\ntap " + food +
                     "\ntap record.card.switchOff\ntap record.switchOff.ok\ntap record.card.back\ndump off.json\n");
  rapidjson::Document off = run.dump("off.json");
  const rapidjson::Value* switched = findFood(off, category, index);
  ASSERT_NE(switched, nullptr);
  EXPECT_TRUE((*switched)["noEat"].GetBool());
  EXPECT_FALSE((*switched)["isNewMark"].GetBool());
  int price = taruPower + 40 - off["game"]["player"]["anotherFoodCount"].GetInt();
  EXPECT_TRUE(price == 50 || price == 60 || price == 70 || price == 80) << "paid " << price;

  // The same seed and clock as the first run draw again: the switched-off food is passed over.
  run.now = kit::kPinnedNow;
  play("game", "wait 4\ndump next.json\n");
  rapidjson::Document next = run.dump("next.json");
  EXPECT_NE(next["game"]["name"].GetString(), firstFood);
  EXPECT_TRUE((*findFood(next, category, index))["noEat"].GetBool());
}

}  // namespace
