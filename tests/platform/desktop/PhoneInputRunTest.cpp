// The phone's input played on the built desktop app, headless: a run tapped by SDL finger events to its death,
// and the back key on every screen and dialog.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/platform/FileUtils.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/MakerServer.h"
#include "tests/kit/ScriptRun.h"

namespace {

// "finger X Y" at the centre of a dumped node.
std::string fingerOn(const rapidjson::Document& dump, const char* name) {
  const rapidjson::Value* node = kit::dumpedNode(dump, name);
  if (!node) return std::string("# no ") + name + " shown\n";
  char line[64];
  std::snprintf(line, sizeof line, "finger %g %g\n", (*node)["x"].GetDouble() + (*node)["w"].GetDouble() / 2,
                (*node)["y"].GetDouble() + (*node)["h"].GetDouble() / 2);
  return line;
}

// Seed 1 leaves the wanderer starving on the third day of not eating (GameSceneScript plays it by name).
TEST(PhoneInputRun, FingerTapsPlayARunToItsDeath) {
  kit::ScriptRun run;
  run.start = "game";
  // Where the buttons are: the day's, then the result's.
  ASSERT_EQ(run.play("wait 3\ndump day.json\ntap dontEat\nwait 2\ndump result.json\n").exitCode, 0);
  std::string leave = fingerOn(run.dump("day.json"), "dontEat");
  std::string next = fingerOn(run.dump("result.json"), "nextDay");

  kit::ScriptRun fingers;
  fingers.start = "game";
  std::string day = "wait 3\n" + leave + "wait 2\n";
  kit::ScriptRun::Result result =
      fingers.play(day + next + day + next + "wait 3\n" + leave + "wait 5\ndump death.json\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  rapidjson::Document death = fingers.dump("death.json");
  EXPECT_TRUE(death["game"]["player"]["isDead"].GetBool()) << day + next;
  EXPECT_EQ(death["game"]["day"].GetInt(), 3);
  ASSERT_EQ(death["game"]["records"].Size(), 1u);
  EXPECT_NE(kit::dumpedNode(death, "retry"), nullptr) << "the death screen is up";
}

struct BackCase {
  const char* what;
  // The --start screen; "runs": the record screen after the three runs of the README's record script, so the
  // collection has eaten foods.
  const char* start;
  // Before the back key; the screen has had its time to enter.
  const char* before;
  const char* screenAfter;
  // A node shown after the back key, and one gone; empty for none.
  const char* shown;
  const char* gone;
  // The device call it makes (ads.log), empty for none.
  const char* deviceCall = "";
  // Played as the installation's second launch, which shows the cross promotion.
  bool secondLaunch = false;
};

// The README's record script up to the record screen (its first line, the options, left out).
std::string threeRunsToTheRecordScreen() {
  std::string script =
      engine::FileUtils::readFile(std::string(MIRELO4_SOURCE_DIR) + "/scripts/screenshots/record-screen.mscript")
          .value_or("");
  const std::string toRecord = "tap record\n";
  std::size_t firstLine = script.find('\n') + 1;
  return script.substr(firstLine, script.rfind(toRecord) + toRecord.size() - firstLine);
}

class BackKey : public testing::TestWithParam<BackCase> {};

// The first three days starve the wanderer (seed 1), as the death screenshot's script does.
#define STARVE \
  "tap dontEat\nwait 2\ntap nextDay\nwait 3\ntap dontEat\nwait 2\ntap nextDay\nwait 3\ntap dontEat\nwait 5\n"
// A food the three runs ate: its card.
#define TO_CARD "tap record.food.1.2\nwait 0.5\n"

TEST_P(BackKey, ReachesTheRunningScreen) {
  const BackCase& c = GetParam();
  kit::MakerServer server;
  kit::ScriptRun run;
  run.makerServer = server.baseUrl();
  const bool afterRuns = std::string(c.start) == "runs";
  run.start = afterRuns ? "game" : c.start;
  run.arguments = {"--size", "640x1138"};
  if (c.secondLaunch) {
    ASSERT_EQ(run.play("wait 6\n").exitCode, 0);
  }
  kit::ScriptRun::Result result = run.play((afterRuns ? threeRunsToTheRecordScreen() : std::string()) + "wait 3\n" +
                                           c.before + "dump before.json\nkey back\nwait 1.5\ndump after.json\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  rapidjson::Document before = run.dump("before.json");
  rapidjson::Document after = run.dump("after.json");
  EXPECT_STREQ(after["scene"].GetString(), c.screenAfter);
  if (*c.shown) {
    EXPECT_NE(kit::dumpedNode(after, c.shown), nullptr) << c.shown << " after the back key";
  }
  if (*c.gone) {
    EXPECT_NE(kit::dumpedNode(before, c.gone), nullptr) << c.gone << " before the back key";
    EXPECT_EQ(kit::dumpedNode(after, c.gone), nullptr) << c.gone << " after the back key";
  }
  std::string calls = engine::FileUtils::readFile(run.dataFolder().file("ads.log")).value_or("");
  if (*c.deviceCall) {
    EXPECT_NE(calls.find(c.deviceCall), std::string::npos) << calls;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackKey,
    testing::Values(BackCase{"home: the exit dialog", "home", "", "HomeScene", "start", "", "showAIDDialog"},
                    BackCase{"more apps: home", "home", "tap moreApps\nwait 2\n", "HomeScene", "start", ""},
                    BackCase{"record: home", "record", "", "HomeScene", "start", ""},
                    BackCase{"game mid-day: nothing", "game", "", "GameScene", "dontEat", ""},
                    BackCase{"taru power dialog: closed as its cancel", "game", "tap taruPower\nwait 1\n", "GameScene",
                             "eat", "taruCancel"},
                    BackCase{"death screen: home", "game", STARVE, "HomeScene", "start", ""},
                    BackCase{"game reward dialog: its OK", "game", STARVE "tap share\nwait 3\n", "GameScene", "retry",
                             "rewardOk"},
                    BackCase{"cross promotion: closed", "splash", "wait 3\n", "HomeScene", "start",
                             "crossPromotion.close", "", true},
                    BackCase{"record video offer: its cancel", "record",
                             "tap record.tab.collection\nwait 0.1\ntap record.video\nwait 0.5\n", "RecordScene",
                             "record.grid", "record.videoDialog"},
                    BackCase{"record reward dialog: its OK", "record",
                             "tap record.tab.collection\nwait 0.1\ntap record.video\nwait 0.5\n"
                             "tap record.videoDialog.watch\nwait 6\ntap adVideoClose\nwait 0.5\n",
                             "RecordScene", "record.grid", "record.rewardDialog"},
                    BackCase{"record food card: its back", "runs", "tap record.tab.collection\nwait 0.5\n" TO_CARD,
                             "RecordScene", "record.grid", "record.card.back"},
                    BackCase{"record switch-off dialog: its cancel", "runs",
                             "tap record.tab.collection\nwait 0.5\n" TO_CARD "tap record.card.switchOff\nwait 0.5\n",
                             "RecordScene", "record.card.back", "record.switchOffDialog"},
                    BackCase{"gallery: nothing", "gallery", "", "GalleryScene", "page", ""}),
    kit::CaseName());

}  // namespace
