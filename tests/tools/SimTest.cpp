#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/kit/TempFolder.h"
#include "tests/tools/RunTool.h"

namespace {

const char kSim[] = "mirelo4-sim";

// The one food that all six ordinary categories hold; it changes no vital, so a run's length comes from the
// drains and the risk alone.
struct OnlyFood {
  const char* name;
  int risk;
  int points;
  // The first day on which the food can turn up; until then a run finds nothing.
  int daysToAppeared;
};

std::string entryOf(const OnlyFood& food) {
  return std::string("<food><foodCategory>1</foodCategory><eatTxt>A</eatTxt><Id>1</Id><name>") + food.name +
         "</name><risk>" + std::to_string(food.risk) +
         "</risk><riskRange>0</riskRange><stomach>0</stomach><stamina>0</stamina>"
         "<incidence>normal</incidence><daysToAppeared>" +
         std::to_string(food.daysToAppeared) +
         "</daysToAppeared><causeOfDeath1>a</causeOfDeath1><causeOfDeath2>b</causeOfDeath2>"
         "<causeOfDeath3>c</causeOfDeath3><deathimage1>1</deathimage1><deathimage2>2</deathimage2>"
         "<deathimage3>3</deathimage3><turupowerpoint>" +
         std::to_string(food.points) + "</turupowerpoint><costToClose>50</costToClose></food>";
}

// `first` in the first three ordinary categories, `second` in the other three: the draw picks a category
// first, so each comes up on half the days.
std::string catalogueOf(const OnlyFood& first, const OnlyFood& second) {
  std::string xml = "<data>";
  for (int i = 1; i <= 6; ++i)
    xml += "<FoodArray" + std::to_string(i) + ">" + entryOf(i <= 3 ? first : second) + "</FoodArray" +
           std::to_string(i) + ">";
  xml +=
      "<FoodArray7><food><foodCategory>1</foodCategory><eatTxt>A</eatTxt><Id>1</Id><name>nothing</name>"
      "<daysToAppeared>99</daysToAppeared></food></FoodArray7>"
      "<EatDoneTxt><g><t>ok</t></g></EatDoneTxt></data>";
  return xml;
}

std::string catalogueWith(const OnlyFood& food) { return catalogueOf(food, food); }

class SimTest : public testing::Test {
 protected:
  std::string written(const std::string& xml) {
    // The name is fixed, so a second call in the same test overwrites the first catalogue.
    std::string path = folder_.file("catalogue.xml");
    std::ofstream(path) << xml;
    return path;
  }

  // Runs the simulator with --json over a catalogue and parses its figures.
  rapidjson::Document figures(const OnlyFood& food, std::vector<std::string> arguments) {
    return figuresOf(catalogueWith(food), std::move(arguments));
  }
  rapidjson::Document figuresOf(const std::string& catalogue, std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--data", written(catalogue), "--json"});
    tools_test::ToolRun run = tools_test::runTool(kSim, arguments);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    rapidjson::Document json;
    json.Parse(run.output.c_str());
    EXPECT_TRUE(json.IsObject()) << run.output;
    return json;
  }

  static double shareOf(const rapidjson::Document& json, const std::string& cause) {
    for (const auto& one : json["causes"].GetArray()) {
      if (one["name"].GetString() == cause) return one["share"].GetDouble();
    }
    return -1;
  }

  // Made anew for each test and kept until it ends, so the catalogue is still there when the
  // simulator reads it.
  kit::TempFolder folder_;
};

struct ForcedOutcome {
  const char* rule;
  const char* strategy;
  OnlyFood food;
  int days;              // every run lasts exactly this long
  const char* killedBy;  // the only cause of death
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one SimTest already has.
class SimForcedOutcome : public SimTest, public testing::WithParamInterface<ForcedOutcome> {};

TEST_P(SimForcedOutcome, EveryRunEndsTheSameWay) {
  const ForcedOutcome& c = GetParam();
  rapidjson::Document json = figures(c.food, {"--strategy", c.strategy, "--runs", "200"});
  ASSERT_TRUE(json.IsObject());
  EXPECT_EQ(json["days"]["median"].GetInt(), c.days);
  // The median alone would hide a few odd runs; the 90th percentile and the mean must agree with
  // it.
  EXPECT_EQ(json["days"]["p90"].GetInt(), c.days);
  EXPECT_DOUBLE_EQ(json["days"]["mean"].GetDouble(), c.days);
  EXPECT_EQ(json["deaths"].GetInt(), 200);
  const auto& causes = json["causes"].GetArray();
  bool found = false;
  for (const auto& cause : causes) {
    double share = cause["share"].GetDouble();
    if (std::string(cause["name"].GetString()) == c.killedBy) {
      found = true;
      EXPECT_DOUBLE_EQ(share, 1.0) << c.killedBy;
    } else {
      EXPECT_DOUBLE_EQ(share, 0.0) << cause["name"].GetString();
    }
  }
  // Without this a report that left out the expected cause would pass, as the loop only judges the
  // causes it meets.
  EXPECT_TRUE(found) << "no cause named " << c.killedBy;
}

const ForcedOutcome kForcedOutcomes[] = {
    // Leaving every food drains stamina 100 -> 60 -> 20 -> 0 (the third day the stomach is empty).
    {"NeverEatingStarvesOnDayThree", "never-eat", {"apple", 0, 0, 1}, 3, "starvation"},
    {"RiskHundredKillsOnTheFirstEatenDay", "always-eat", {"poison", 100, 0, 1}, 1, "poison"},
    {"BelowALimitUnderEveryRiskIsNeverEating", "below:50", {"poison", 60, 0, 1}, 3, "starvation"},
    {"BelowIsStrict", "below:100", {"poison", 100, 0, 1}, 3, "starvation"},
    {"BelowAboveTheRiskEats", "below:101", {"poison", 100, 0, 1}, 1, "poison"},
    // The first two days' risk of 10 is lowered to 0 with the 20 taru power and eaten; the next three are left.
    // The two eaten days' 20 points are credited at the death and pay for the next run's two.
    {"LoweringTheRiskEatsWhilePowerLasts", "below:10+lower", {"pepper", 10, 10, 1}, 5, "starvation"},
    {"WithoutLoweringTheSameRiskIsLeft", "below:10", {"pepper", 10, 10, 1}, 3, "starvation"},
    // Another food of the only kind has the same risk: the power is spent and the food still left.
    {"AnotherFoodOfTheSameRiskIsStillLeft", "below:10+other", {"pepper", 10, 10, 1}, 3, "starvation"},
    // Nothing turns up before day 10: 20 of each vital a day, 100 -> 80 -> 60 -> 40 -> 20 -> 0.
    {"DaysOfNothingFoundStarveOnDayFive", "always-eat", {"late", 0, 0, 10}, 5, "starvation"},
};

INSTANTIATE_TEST_SUITE_P(Catalogues, SimForcedOutcome, testing::ValuesIn(kForcedOutcomes),
                         [](const testing::TestParamInfo<ForcedOutcome>& info) { return info.param.rule; });

// A coin-flip food worth 4: a run dying on day d ate and survived d - 1 times, and the food that killed
// earns nothing.
TEST_F(SimTest, TaruPowerIsThePointsOfFoodsEatenAndSurvived) {
  rapidjson::Document json = figures({"coin", 50, 4, 1}, {"--strategy", "always-eat", "--runs", "500"});
  ASSERT_TRUE(json.IsObject());
  double meanDays = json["days"]["mean"].GetDouble();
  // An even chance of dying each day gives a mean near 2 days. A mean of 1 would make both sides
  // of the next check 0 and prove nothing.
  EXPECT_GT(meanDays, 1.5);
  // Points grow in step with days in each run, so the relation holds for the means too, whatever
  // the seed: a mean of 2 days gives 4 points. The tolerance only covers rounding.
  EXPECT_NEAR(json["taruPower"]["mean"].GetDouble(), 4 * (meanDays - 1), 1e-9);
}

// Half the days offer poison, half an apple worth 10: another food turns a poison day into an apple day on
// one try in two, and the apples eaten pay for the next run's tries, so runs grow long; the poison itself is
// never eaten.
TEST_F(SimTest, AnotherFoodEatsAnAlternativeInsteadOfLeavingTheDay) {
  const std::string catalogue = catalogueOf({"poison", 100, 0, 1}, {"apple", 0, 10, 1});
  rapidjson::Document plain = figuresOf(catalogue, {"--strategy", "below:50", "--runs", "200"});
  rapidjson::Document other = figuresOf(catalogue, {"--strategy", "below:50+other", "--runs", "200"});
  ASSERT_TRUE(plain.IsObject() && other.IsObject());
  EXPECT_GT(other["days"]["median"].GetInt(), 4 * plain["days"]["median"].GetInt());
  EXPECT_DOUBLE_EQ(shareOf(other, "starvation"), 1.0) << "the poison killed";
  EXPECT_EQ(other["strategy"].GetString(), std::string("below:50+other"));
}

TEST_F(SimTest, RunsStillAliveAtTheDayCapStopThere) {
  rapidjson::Document json =
      figures({"apple", 0, 1, 1}, {"--strategy", "always-eat", "--runs", "5", "--max-days", "40"});
  ASSERT_TRUE(json.IsObject());
  EXPECT_EQ(json["days"]["median"].GetInt(), 40);
  EXPECT_EQ(json["deaths"].GetInt(), 0);
  EXPECT_EQ(json["stoppedAlive"].GetInt(), 5);
  // One point for each of the 40 days: the food eaten on the last day counts as well, because the
  // run survived it.
  EXPECT_EQ(json["taruPower"]["mean"].GetDouble(), 40);
}

TEST_F(SimTest, TheSeedDecidesTheRuns) {
  std::string data = written(catalogueWith({"coin", 50, 1, 1}));
  auto play = [&](const char* seed) {
    return tools_test::runTool(kSim, {"--data", data, "--runs", "300", "--seed", seed}).output;
  };
  // The whole output is compared, so a repeated seed must give the same text down to the last
  // figure.
  EXPECT_EQ(play("7"), play("7"));
  EXPECT_NE(play("7"), play("8"));
}

TEST_F(SimTest, PrintsATableOfDaysCausesAndTaruPower) {
  // No --data and no --seed are given, so the expected texts below also fix the defaults: the
  // sample catalogue and seed 1.
  tools_test::ToolRun run = tools_test::runTool(kSim, {"--runs", "50", "--strategy", "below:30"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  for (const char* expected : {"strategy below:30, 50 runs, seed 1", "assets/data/sample.xml", "median", "mean", "p90",
                               "days survived", "taru power earned", "cause of death", "starvation"}) {
    EXPECT_NE(run.output.find(expected), std::string::npos) << expected << " missing from:\n" << run.output;
  }
}

TEST_F(SimTest, BadArgumentsExitWithWhatToPass) {
  std::string notCatalogue = folder_.file("notes.txt");
  std::ofstream(notCatalogue) << "shopping list";
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"--runs", "0"}, "--runs takes a whole number from 1 to 1000000, not \"0\""},
      {{"--runs", "ten"}, "--runs takes a whole number from 1 to 1000000, not \"ten\""},
      {{"--runs", "2147483647"}, "--runs takes a whole number from 1 to 1000000, not \"2147483647\""},
      {{"--runs", "99999999999"}, "--runs takes a whole number from 1 to 1000000"},
      {{"--max-days", "-3"}, "--max-days takes a whole number from 1 to 100000"},
      {{"--seed", "1.5"}, "--seed takes a whole number"},
      {{"--strategy", "sometimes"}, "unknown strategy \"sometimes\"; pass always-eat, never-eat or below:X"},
      {{"--strategy", "below:"}, "unknown strategy \"below:\""},
      {{"--strategy", "below:3x"}, "unknown strategy \"below:3x\""},
      {{"--strategy", "below:-5"}, "unknown strategy \"below:-5\"; pass always-eat, never-eat or below:X with X a whole "
                                   "percent from 0 to 101"},
      {{"--strategy", "below:500"}, "unknown strategy \"below:500\""},
      {{"--strategy", "below:30+fast"}, "unknown strategy \"below:30+fast\""},
      {{"--strategy", "below:30+other+lower"}, "unknown strategy \"below:30+other+lower\""},
      {{"--strategy", "always-eat+lower"}, "optionally followed by +lower or +other"},
      {{"--runs"}, "--runs needs a value"},
      {{"--fast"}, "unknown option --fast; see mirelo4-sim --help"},
      {{"--data", "/no/such/catalogue.xml"}, "food data file /no/such/catalogue.xml not found; pass --data FILE"},
      {{"--data", notCatalogue}, "holds no catalogue"},
  };
  for (const Case& c : cases) {
    tools_test::ToolRun run = tools_test::runTool(kSim, c.arguments);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << "expected \"" << c.message << "\" in:\n" << run.output;
  }
}

}  // namespace
