/*
 * Plays scripts in the whole program as a separate process and judges it from outside: by its exit
 * code or signal, its output, the dumps and screenshots in the work folder and the files in the
 * data folder. A kit::ScriptRun keeps its folders from one play() to the next, so a second play()
 * is a later launch on the same saved data, and a dump has to be read before another play writes
 * over it. In these tests exit code 0 means the script ran to its end, 1 that the food data could
 * not be used and 2 that the script was refused or failed.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/MakerServer.h"
#include "tests/kit/ReportingChild.h"
#include "tests/kit/ScriptRun.h"
#include "tests/kit/TempFolder.h"

TEST(ScriptedRunTest, TheGalleryIsPagedByNameAndByPointAndDumped) {
  kit::ScriptRun run;
  run.start = "gallery";
  kit::ScriptRun::Result result = run.play(
      "# the first page, then two pages on: once by name, once at the button's place\n"
      "dump first.json\n"
      "tap next\n"
      "wait 0.5\n"
      "tap 480 55\n"
      "dump third.json\n"
      "screenshot third.png\n");
  // The dumps exist only if the script got through, so a failed run stops the test here and shows
  // its output.
  ASSERT_EQ(result.exitCode, 0) << result.output;

  rapidjson::Document first = run.dump("first.json");
  rapidjson::Document third = run.dump("third.json");
  EXPECT_STREQ(third["scene"].GetString(), "GalleryScene");
  // The result points into the document, which has to stay alive while it is used, and is null
  // when no node has the name.
  const rapidjson::Value* page = kit::dumpedNode(first, "page");
  ASSERT_NE(page, nullptr);
  std::string firstPage = (*page)["text"].GetString();
  // Checks only the start of the text, so the number of pages may change with the catalogue.
  EXPECT_EQ(firstPage.rfind("Page 1 / ", 0), 0u) << firstPage;
  // Two steps on from page 1, so both the tap by name and the tap by point must have worked.
  EXPECT_EQ(std::string((*kit::dumpedNode(third, "page"))["text"].GetString()).rfind("Page 3 / ", 0), 0u);
  const rapidjson::Value* next = kit::dumpedNode(third, "next");
  ASSERT_NE(next, nullptr);
  EXPECT_STREQ((*next)["kind"].GetString(), "MenuItemSprite");
  EXPECT_TRUE((*next)["enabled"].GetBool());
  ASSERT_TRUE(third["game"].IsObject()) << "the game context runs under every screen";
  EXPECT_EQ(third["game"]["mode"].GetInt(), 4) << "release";
  EXPECT_EQ(third["game"]["player"]["stamina"].GetInt(), 100);
  EXPECT_EQ(third["game"]["records"].Size(), 0u);
  EXPECT_GT(third["game"]["collection"].Size(), 0u);
  // Shows only that a picture was written; its content is not compared.
  EXPECT_GT(std::filesystem::file_size(run.workFolder().file("third.png")), 0u);
}

TEST(ScriptedRunTest, ABadLineStopsTheRunWithItsNumberAndExitTwo) {
  kit::ScriptRun run;
  run.start = "gallery";
  // The name is looked up when its line is reached, so the run has already begun; the dump after
  // it must not be written.
  kit::ScriptRun::Result result = run.play("wait 0.1\ntap nowhere\ndump never.json\n");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.output.find("line 2: no shown node is named \"nowhere\""), std::string::npos) << result.output;
  EXPECT_FALSE(std::filesystem::exists(run.workFolder().file("never.json")));

  // This script already fails when it is parsed, unlike the one above, yet it ends with the same
  // exit code.
  result = run.play("wait 1\nfly away\n");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.output.find("line 2: unknown command \"fly\""), std::string::npos) << result.output;
}

TEST(ScriptedRunTest, KillEndsTheProcessAtOnceAsACrashWould) {
  kit::ScriptRun run;
  kit::ScriptRun::Result result = run.play("kill\ndump never.json\n");
  // SIGKILL cannot be caught, so the process ends without running any of its own closing code, and
  // the dump on the next line is not written.
  EXPECT_EQ(result.signal, SIGKILL) << result.output;
  EXPECT_FALSE(std::filesystem::exists(run.workFolder().file("never.json")));
}

// One way for the food data to be unusable, with a part of the message that the program must print
// for it.
struct BrokenData {
  const char* what;
  // The data file's text; null for no file at all.
  const char* content;
  const char* message;
};

class ScriptedRunWithoutCatalogue : public testing::TestWithParam<BrokenData> {};

TEST_P(ScriptedRunWithoutCatalogue, StopsBeforeTheGameWithAMessageNamingTheFile) {
  // Builds an assets folder with just the settings and the font aliases, so that the food data is
  // what the start fails on and not something read before it.
  kit::TempFolder assets;
  std::filesystem::copy_file(kit::sourceDir() + "/assets/settings.json", assets.file("settings.json"));
  std::filesystem::create_directories(assets.file("fonts"));
  std::filesystem::copy_file(kit::sourceDir() + "/assets/fonts/aliases.txt", assets.file("fonts/aliases.txt"));
  // The row with a null content leaves the file out, which is the missing case.
  if (GetParam().content) kit::writeFile(assets.file("data/sample.xml"), GetParam().content);
  kit::ScriptRun run;
  run.arguments = {"--assets", assets.path()};
  kit::ScriptRun::Result result = run.play("dump never.json\n");
  // Exit code 1 sets bad assets apart from a bad script, which ends with 2.
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
  EXPECT_FALSE(std::filesystem::exists(run.workFolder().file("never.json")));
}

// The second row is cut off with its tags open, while the third is well-formed XML that holds no
// food. Both count as unreadable, so a catalogue without foods does not start the game either.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptedRunWithoutCatalogue,
    testing::Values(BrokenData{"missing", nullptr, "the food data file data/sample.xml is not in the assets folder"},
                    BrokenData{"not XML", "<data><FoodArray1>", "cannot be read as a food catalogue"},
                    BrokenData{"no foods", "<data></data>", "cannot be read as a food catalogue"}),
    kit::CaseName());

TEST(ScriptedRunTest, AnUnreadableEnglishCatalogueStopsTheGameToo) {
  kit::TempFolder assets;
  // The main catalogue is a good copy here, so the failure can come only from the English file
  // written below.
  for (const char* file : {"settings.json", "fonts/aliases.txt", "data/sample.xml"}) {
    std::filesystem::create_directories(std::filesystem::path(assets.file(file)).parent_path());
    std::filesystem::copy_file(kit::sourceDir() + "/assets/" + file, assets.file(file));
  }
  kit::writeFile(assets.file("data/sample_en.xml"), "<data><FoodArray1>");
  kit::ScriptRun run;
  run.arguments = {"--assets", assets.path()};
  kit::ScriptRun::Result result = run.play("dump never.json\n");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.output.find("data/sample_en.xml cannot be read as a food catalogue"), std::string::npos)
      << result.output;
}

TEST(ScriptedRunTest, TheHomeScreenOpensWithEveryButtonNamedAndEnabled) {
  kit::ScriptRun run;
  run.start = "home";
  // The first dump is taken before the tap and the second after it, so one run shows the screen
  // both without and with the pop-up.
  kit::ScriptRun::Result result = run.play("wait 1\ndump home.json\ntap pr\ndump popup.json\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  rapidjson::Document home = run.dump("home.json");
  EXPECT_STREQ(home["scene"].GetString(), "HomeScene");
  // Each of these names can be used in a script's tap line, so renaming a button breaks this list
  // and the scripts that tap it.
  for (const char* name : {"home", "sound", "start", "pr", "record", "share", "facebook", "moreApps"}) {
    const rapidjson::Value* button = kit::dumpedNode(home, name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE((*button)["enabled"].GetBool()) << name;
  }
  EXPECT_EQ(kit::dumpedNode(home, "prCancel"), nullptr) << "no pop-up before the PR button";
  rapidjson::Document popup = run.dump("popup.json");
  for (const char* name : {"prCancel", "prGame1", "prGame2", "prGame3"})
    EXPECT_NE(kit::dumpedNode(popup, name), nullptr);
}

TEST(ScriptedRunTest, TheAppStartsThroughTheSplashIntoTheHomeScreen) {
  kit::ScriptRun run;
  // No start screen is set, so the run begins with the splash. The first dump has no wait before
  // it and catches the splash; four seconds later the home screen must be there.
  kit::ScriptRun::Result result = run.play("dump splash.json\nwait 4\ndump home.json\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_STREQ(run.dump("splash.json")["scene"].GetString(), "SplashScene");
  EXPECT_STREQ(run.dump("home.json")["scene"].GetString(), "HomeScene");
}

// A data folder that cannot be made is a store that cannot be written: the game plays on and says so on screen.
TEST(ScriptedRunTest, ADataFolderThatCannotBeMadePlaysOnAndSaysProgressIsNotSaved) {
  kit::ScriptRun run;
  run.start = "home";
  const std::string folder = "/proc/self/mirelo4-data";  // /proc takes no new folders, even from root
  run.arguments = {"--data-dir", folder};
  kit::ScriptRun::Result result = run.play("wait 1\ndump home.json\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  // The failure is told twice, in the program's output and in a notice on screen; the loop below
  // looks for the second.
  EXPECT_NE(result.output.find("cannot make the data folder " + folder), std::string::npos) << result.output;
  rapidjson::Document home = run.dump("home.json");
  EXPECT_STREQ(home["scene"].GetString(), "HomeScene");
  bool noticeShown = false;
  // The notice is found by its text among all the nodes in the dump, and one match is enough.
  for (const auto& node : home["nodes"].GetArray()) {
    const std::string text = node["text"].GetString();
    noticeShown |= text.rfind("Progress is not being saved: cannot create " + folder, 0) == 0;
  }
  EXPECT_TRUE(noticeShown) << "the notice names the store it cannot create";
}

// Left at 22:13 UTC (kit::kPinnedNow): the daily reminder is due at 20:00 the next day, 1307 minutes on.
TEST(ScriptedRunTest, LeavingSchedulesTheThreeRemindersAndComingBackCancelsThem) {
  kit::ScriptRun run;
  run.start = "home";
  // The app leaves after one second and stays away for a minute, so the reminders can be read from
  // the file as they stood on leaving.
  ASSERT_EQ(run.play("wait 1\nbackground\nwait 60\n").exitCode, 0);
  rapidjson::Document schedule;
  schedule.Parse(engine::FileUtils::readFile(run.dataFolder().file("notifications.json")).value_or("").c_str());
  ASSERT_TRUE(schedule.IsArray());
  ASSERT_EQ(schedule.Size(), 3u);
  // In minutes: 3 days are 4320, 5 days are 7200, and from 22:13 to 20:00 the next day is 21 h 47
  // min, or 1307. Only the daily reminder repeats. The rows are in the order of the file, which
  // the loop compares by index.
  const struct {
    const char* id;
    int delayMinutes;
    bool repeat;
  } expected[] = {{"DAY_3", 4320, false}, {"DAY_5", 7200, false}, {"DAILY_2000", 1307, true}};
  for (rapidjson::SizeType i = 0; i < 3; ++i) {
    EXPECT_STREQ(schedule[i]["id"].GetString(), expected[i].id);
    EXPECT_EQ(schedule[i]["delayMinutes"].GetInt(), expected[i].delayMinutes) << expected[i].id;
    EXPECT_EQ(schedule[i]["repeat"].GetBool(), expected[i].repeat) << expected[i].id;
    // The extra second is the wait before "background"; the 60 seconds spent away do not count, as
    // the time is taken on leaving.
    EXPECT_EQ(schedule[i]["scheduledAt"].GetInt64(), kit::kPinnedNow + 1) << "the clock ran on from --now";
  }

  // A second launch on the same data folder, where the file still holds the three reminders of the
  // first.
  ASSERT_EQ(run.play("wait 1\nbackground\nwait 1\nforeground\nwait 1\n").exitCode, 0);
  // Coming back must leave an empty list and not remove the file: a missing file reads as an empty
  // text, which is no array.
  schedule.Parse(engine::FileUtils::readFile(run.dataFolder().file("notifications.json")).value_or("").c_str());
  ASSERT_TRUE(schedule.IsArray());
  EXPECT_EQ(schedule.Size(), 0u);
}

// The first launch of an installation asks for no promotion; the second does, once the splash has gone.
TEST(ScriptedRunTest, TheSecondLaunchShowsTheCrossPromotionFromTheMakerServer) {
  // Started before the first launch and kept until the test ends, because both launches are given
  // its address.
  kit::MakerServer server;
  kit::ScriptRun run;
  run.makerServer = server.baseUrl();
  // The wait covers the splash, which is over within four seconds in the test above, and leaves
  // time for the promotion to arrive.
  const std::string script = "wait 6\ndump home.json\n";
  ASSERT_EQ(run.play(script).exitCode, 0);
  // Without this check the second launch would not show that the promotion waits for it. The
  // pointer is only compared with null, as the document it came from is gone after this statement.
  EXPECT_EQ(kit::dumpedNode(run.dump("home.json"), "crossPromotion.close"), nullptr);
  // The same run keeps its data folder, which is what makes this the second launch of one
  // installation.
  kit::ScriptRun::Result second = run.play(script);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  rapidjson::Document home = run.dump("home.json");
  EXPECT_STREQ(home["scene"].GetString(), "HomeScene");
  EXPECT_NE(kit::dumpedNode(home, "crossPromotion.close"), nullptr);
  EXPECT_NE(kit::dumpedNode(home, "crossPromotion.app"), nullptr);
}

TEST(ScriptedRunTest, AScriptThatIsNoPlainFileIsRefusedBeforeTheGameStarts) {
  // Two things that can be opened but hold no script, each with its own wording in the message.
  const struct {
    const char* path;  // empty: the run's own data folder
    const char* says;
  } cases[] = {{"", "is a folder"}, {"/dev/null", "is not a plain file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    // A fresh run for each case, whose own data folder then serves as the folder in the first one.
    kit::ScriptRun run;
    // The last --script given is the one played.
    run.arguments = {"--script", *c.path ? c.path : run.dataFolder().path()};
    kit::ScriptRun::Result result = run.play("wait 1\n");
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find(c.says), std::string::npos) << result.output;
  }
}

// The store's journal grows past 16 KB within the first seconds of a first start.
TEST(ScriptedRunTest, UnderAFileSizeLimitTheGamePlaysOnAndSaysTheDiskIsFull) {
  kit::ScriptRun run;
  run.start = "home";
  // Small enough for the store's journal to reach the limit within the two seconds that the script
  // plays.
  run.fileSizeLimitBytes = 16 * 1024;
  kit::ScriptRun::Result result = run.play("wait 2\n");
  // On POSIX systems a write past the limit raises SIGXFSZ, which ends a process by default; a
  // signal of 0 shows that the game lived through it.
  EXPECT_EQ(result.signal, 0) << "killed by signal " << result.signal << ":\n" << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_NE(result.output.find("progress is not being saved: the disk holding"), std::string::npos) << result.output;
}

// Progress that was not read is shown as a notice, as progress that is not saved is.
TEST(ScriptedRunTest, AStoreThatWasNotReadIsNoticedOnScreen) {
  const struct {
    const char* what;
    bool damagedFile;  // else one saved value that fails its checksum
    const char* notice;
  } cases[] = {{"a damaged file", true, "could not be read (file is not a database); it was kept as "},
               {"a damaged value", false, "1 saved value(s) in "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    kit::ScriptRun run;
    run.start = "home";
    const std::string store = run.dataFolder().file("store.sqlite");
    if (c.damagedFile) {
      // 200 letters do not begin with SQLite's file header, so SQLite reports that the file is not
      // a database.
      kit::writeFile(store, std::string(200, 't'));
    } else {
      // The store is a temporary that closes at the end of this statement, before the file is read
      // back as bytes. The long run of one letter is easy to find among them.
      engine::KeyValueStore(store).setStringForKey("HIT", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
      std::string bytes = engine::FileUtils::readFile(store).value_or("");
      const size_t at = bytes.find("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
      ASSERT_NE(at, std::string::npos);
      // Changes one letter and keeps the length, so the database itself still opens and only the
      // value no longer fits its checksum.
      bytes[at + 7] = 'B';
      kit::writeFile(store, bytes);
    }
    kit::ScriptRun::Result result = run.play("wait 1\ndump home.json\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    rapidjson::Document home = run.dump("home.json");
    bool noticeShown = false;
    for (const auto& node : home["nodes"].GetArray()) {
      const std::string text = node["text"].GetString();
      // The path of the store stands in the message, so its start and the case's own wording are
      // looked for separately.
      noticeShown |= text.rfind("Progress was not read: ", 0) == 0 && text.find(c.notice) != std::string::npos;
    }
    EXPECT_TRUE(noticeShown) << "no notice says \"" << c.notice << "\"";
  }
}

// A second copy of the app on the data folder of one that is running shows the first one's progress, and says
// that its own is not saved.
TEST(ScriptedRunTest, ASecondCopyShowsTheProgressOfTheRunningOne) {
  kit::ScriptRun run;
  run.start = "game";
  run.arguments = {"--lang", "ja"};
  // Seed 1 starves on the third day of not eating (GameSceneScriptTest).
  ASSERT_EQ(run.play("wait 3\n"
                     "tap dontEat\nwait 2\ntap nextDay\nwait 3\n"
                     "tap dontEat\nwait 2\ntap nextDay\nwait 3\n"
                     "tap dontEat\nwait 5\n"
                     "dump first.json\n")
                .exitCode,
            0);
  const rapidjson::Document first = run.dump("first.json");
  ASSERT_EQ(first["game"]["dieCount"].GetInt(), 1);

  // The first copy, still running: it holds the store from now on.
  const std::string store = run.dataFolder().file("store.sqlite");
  // A separate process stands in for the running copy: it opens the store and writes to it, then
  // reports and keeps it open.
  kit::ReportingChild running([&](int reportFd) {
    engine::KeyValueStore held(store);
    held.setIntegerForKey("RUNNING", 1);
    kit::ReportingChild::report(reportFd, 'R');
    // pause() returns when a signal has been handled, so the loop keeps the process, and with it
    // the store, from ending.
    for (;;) pause();
  });
  char ready = 0;
  // Waits for the child's report; without it the second copy could open the store first and find
  // it free.
  ASSERT_TRUE(running.read(ready));

  // The same data folder with another start screen: the progress shown must come from the store,
  // since no day is played in this run.
  run.start = "home";
  kit::ScriptRun::Result second = run.play("wait 1\ndump second.json\n");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const rapidjson::Document shown = run.dump("second.json");
  EXPECT_EQ(shown["game"]["dieCount"].GetInt(), 1);
  EXPECT_EQ(shown["game"]["savedCount"].GetInt(), first["game"]["savedCount"].GetInt());
  // Stops the test when there is no record, because the next line reads the first one.
  ASSERT_EQ(shown["game"]["records"].Size(), 1u);
  EXPECT_EQ(shown["game"]["records"][0]["days"].GetInt(), 3);
  bool noticeShown = false;
  for (const auto& node : shown["nodes"].GetArray()) {
    const std::string text = node["text"].GetString();
    // A match at position 0 means that the text starts with the notice, store path included.
    noticeShown |= text.find("Progress is not being saved: " + store + " is in use by another running copy") == 0;
  }
  EXPECT_TRUE(noticeShown) << "no notice says this copy's progress is not saved";
}

// Headless, only the frames a screenshot reads are drawn; drawing every frame plays the same, frame by frame.
TEST(ScriptedRunTest, AScriptPlaysTheSameWhetherOrNotEveryFrameIsDrawn) {
  const std::string script =
      "wait 3\ndump day1.json\ntap eat\nwait 1.6\ndump eaten.json\nscreenshot eaten.png\nwait 6\n"
      "tap nextDay\nwait 2\ndump day2.json\nscreenshot day2.png\n";
  // The dumps compare the state of the game and the pictures compare what was drawn, at the same
  // moments of both runs.
  const std::vector<std::string> files = {"day1.json", "eaten.json", "eaten.png", "day2.json", "day2.png"};
  // Each call has a run of its own, so neither play starts from progress saved by the other.
  auto play = [&](bool everyFrame) {
    kit::ScriptRun run;
    run.start = "game";
    // The program inherits the variable from this process; it is removed right after the run so
    // that it does not reach later ones.
    if (everyFrame) setenv("MIRELO4_DRAW_EVERY_FRAME", "1", 1);
    kit::ScriptRun::Result result = run.play(script);
    unsetenv("MIRELO4_DRAW_EVERY_FRAME");
    // A fatal ASSERT returns without a value, which does not compile in a lambda that returns one,
    // so this is an EXPECT.
    EXPECT_EQ(result.exitCode, 0) << result.output;
    std::vector<std::string> contents;
    for (const std::string& file : files) {
      // A missing file still adds an entry, which keeps the contents in step with the names in
      // files.
      contents.push_back(engine::FileUtils::readFile(run.workFolder().file(file)).value_or("missing " + file));
    }
    return contents;
  };
  std::vector<std::string> skipping = play(false);
  std::vector<std::string> drawing = play(true);
  // Compares inside EXPECT_TRUE so that a difference prints the file's name and not the bytes of
  // two pictures.
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_TRUE(skipping[i] == drawing[i]) << files[i] << " differs";
}
