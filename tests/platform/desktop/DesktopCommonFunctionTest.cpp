/*
 * Calls the desktop version of the phone's device functions and checks what each call leaves
 * behind: files in a per-test data folder, events passed to the common callback, or cards, dialogs
 * and notices on the device's overlay. The fixture builds the device inside a running scene and
 * collects its events and launched commands in vectors. Share reports and save notices need a
 * kit.step() before they can be seen. Files, dialogs and phone cards are checked straight after
 * the call that causes them.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DesktopCommonFunction.h"
#include "platform/desktop/DesktopGameServices.h"
#include "platform/desktop/DeviceOverlay.h"
#include "tests/kit/ImageBytes.h"
#include "tests/kit/Kit.h"
#include "tests/kit/OverlayTap.h"
#include "tests/kit/Readback.h"
#include "tests/kit/VisualReadback.h"

namespace {

using Event = std::pair<std::string, std::string>;

class DesktopCommonFunctionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Frames, and so the reports that wait for one, run once a scene does.
    kit.run(engine::Scene::create());
    // With false here links are recorded but not opened. The launcher still notes each command
    // line it is given and claims success, so an unwanted launch would show up in launched.
    device = std::make_unique<DesktopCommonFunction>(kit.dataFolder().path(), false,
                                                     [this](const std::vector<std::string>& argv) {
                                                       launched.push_back(argv);
                                                       return true;
                                                     });
    device->setCommonCallback(
        [this](const std::string& key, const std::string& value) { events.emplace_back(key, value); });
  }

  // A missing file reads as "", the same as an empty one, so tests use "" to mean that nothing was
  // recorded.
  std::string dataFile(const std::string& name) const {
    return engine::FileUtils::readFile(kit.dataFolder().file(name)).value_or("");
  }
  void tapDialogButton(const std::string& caption) { kit::tapOnOverlay(*device->overlay(), caption); }

  // Declared before device, so it is destroyed after it: the data folder and the scene outlast the
  // device that uses them.
  kit::Kit kit;
  std::unique_ptr<DesktopCommonFunction> device;
  std::vector<Event> events;
  std::vector<std::vector<std::string>> launched;
};

}  // namespace

TEST_F(DesktopCommonFunctionTest, AShareIsRecordedWithACopyOfThePictureAndReportedOnTheNextFrame) {
  const std::string picture = kit::pngBytes(4, 4);
  // The share names its picture without a folder, so the file is placed directly in the data
  // folder for the device to find.
  kit::writeFile(kit.dataFolder().file("screenshot.png"), picture);
  device->setGameShareInfo("Mirelo", "I lived 12 days\n#mirelo", "https://maker.example/share", "screenshot.png");
  device->showGameShareTwitter();
  EXPECT_TRUE(events.empty()) << "the Java side reports after the call has returned";
  kit.step();
  EXPECT_EQ(events, (std::vector<Event>{{"GameShare", "1"}}));
  // A further frame must not deliver the same report again.
  kit.step();
  EXPECT_EQ(events.size(), 1u);

  // One share makes one JSON object, so the whole file can be parsed at once. A second object
  // would fail here, because RapidJSON refuses anything after the root value.
  std::string line = dataFile("shares.jsonl");
  ASSERT_FALSE(line.empty());
  rapidjson::Document shared;
  shared.Parse(line.c_str());
  ASSERT_TRUE(shared.IsObject()) << line;
  EXPECT_STREQ(shared["channel"].GetString(), "twitter");
  EXPECT_STREQ(shared["title"].GetString(), "Mirelo");
  EXPECT_STREQ(shared["text"].GetString(), "I lived 12 days\n#mirelo");
  EXPECT_STREQ(shared["link"].GetString(), "https://maker.example/share");
  EXPECT_STREQ(shared["picture"].GetString(), "screenshot.png");
  std::string copy = shared["copy"].GetString();
  EXPECT_EQ(std::filesystem::path(copy).parent_path(), std::filesystem::path(kit.dataFolder().file("shares")));
  // Comparing bytes shows that the copy holds the picture itself and not just a file of the right
  // name.
  EXPECT_EQ(engine::FileUtils::readFile(copy).value_or(""), picture);
}

TEST_F(DesktopCommonFunctionTest, ASharedAssetPictureIsFoundInTheAssetsAndEachShareKeepsItsOwnCopy) {
  // No share.png is written to the data folder in this test, so the picture has to come from the
  // assets.
  device->setGameShareInfo("t", "x", "l", "share.png");
  device->showGameShare();
  // Both shares are made before a frame runs. They must still give two reports and two numbered
  // copies, share-1.png and share-2.png, with neither overwriting the other.
  device->showGameShareMail("friend@example.com");
  kit.step();
  EXPECT_EQ(events, (std::vector<Event>{{"GameShare", "1"}, {"GameShare", "1"}}));
  std::string lines = dataFile("shares.jsonl");
  // The address becomes part of the channel, after the word "mail", and has no field of its own.
  EXPECT_NE(lines.find("\"channel\":\"mail friend@example.com\""), std::string::npos) << lines;
  EXPECT_TRUE(std::filesystem::exists(kit.dataFolder().file("shares/share-1.png")));
  EXPECT_TRUE(std::filesystem::exists(kit.dataFolder().file("shares/share-2.png")));
}

TEST_F(DesktopCommonFunctionTest, ScheduledNotificationsOutliveTheDeviceSide) {
  // Delays and repeats are in minutes: 4320 is 3 x 24 x 60, three days, and the 1440 below is one
  // day.
  device->scheduleNotification("three days", "DAY_3", 4320, 0, false, 0);
  device->scheduleNotification("every day", "DAILY_2000", 1350, 0, true, 1440);
  device->cancelNotification("DAY_3");
  // Destroying the first device leaves notifications.json as the only thing the second one can
  // learn the schedule from. The cancelled DAY_3 must be gone from there too.
  device.reset();
  DesktopCommonFunction again(kit.dataFolder().path(), false, nullptr);
  EXPECT_FALSE(again.isNotificationScheduled("DAY_3"));
  EXPECT_TRUE(again.isNotificationScheduled("DAILY_2000"));
  // The getter returns the very text of the file, so the two cannot drift apart.
  EXPECT_EQ(again.getScheduledNotifications(), dataFile("notifications.json"));
  EXPECT_NE(again.getScheduledNotifications().find("\"scheduledAt\": 1700000000"), std::string::npos);
}

TEST_F(DesktopCommonFunctionTest, TheDialogsSecondButtonOpensTheAddressWhichIsRecordedAndNotOpenedWithoutTheFlag) {
  // The captions come in button order, Cancel first and OK second; the address belongs to the
  // second.
  device->showDialogAds("Lorvane", "Follow us", "Cancel", "OK", "https://maker.example/follow");
  ASSERT_TRUE(device->overlay()->isDialogShown());
  tapDialogButton("OK");
  EXPECT_FALSE(device->overlay()->isDialogShown());
  EXPECT_NE(dataFile("links.log").find("https://maker.example/follow"), std::string::npos);
  EXPECT_TRUE(launched.empty());
}

TEST_F(DesktopCommonFunctionTest, TheDialogsFirstButtonOnlyClosesIt) {
  device->showDialogAds("Lorvane", "Follow us", "Cancel", "OK", "https://maker.example/follow");
  tapDialogButton("Cancel");
  EXPECT_FALSE(device->overlay()->isDialogShown());
  // Also holds when links.log was never created, since dataFile turns a missing file into "".
  EXPECT_EQ(dataFile("links.log"), "");
}

TEST_F(DesktopCommonFunctionTest, TheEnginesOpenUrlLandsInTheLinkRecordWhenInstalled) {
  // The opener is global and captures this test's fixture, so it is cleared below before the
  // fixture dies. Otherwise a later openURL would call into a destroyed device.
  engine::Application::setURLOpener([this](const std::string& url) { return device->openLink(url); });
  engine::Application::openURL("mirelo2://");
  engine::Application::setURLOpener({});
  EXPECT_NE(dataFile("links.log").find("mirelo2://"), std::string::npos);
}

// What the phone would have done shows on a card, with the text or the address, for a few seconds.
TEST_F(DesktopCommonFunctionTest, SharesAndLinksShowWhatThePhoneWouldDo) {
  // Looks the card up afresh on each call, because a new card replaces the old one and a kept
  // pointer could dangle. Without a card the text is "".
  auto cardText = [this] {
    engine::Node* card = kit::findNamedUnder(device->overlay(), "phone_card");
    return card && !card->getChildren().empty() ? kit::labelText(card->getChildren().front().get()) : "";
  };
  device->setGameShareInfo("Mirelo", "I lived 12 days", "https://maker.example/share", "share.png");
  device->showGameShareFacebook();
  EXPECT_EQ(cardText(),
            "On a phone: the facebook share sheet, with \"I lived 12 days\" and https://maker.example/share");
  device->openLink("https://play.example/store?id=mirelo2");
  EXPECT_EQ(cardText(), "On a phone: opens https://play.example/store?id=mirelo2")
      << "a second card replaces the first";
  // Moves only the overlay's clock, to just past the card's lifetime; the extra 0.1 keeps the
  // check off the exact boundary.
  device->overlay()->advance(DeviceOverlay::kPhoneCardSeconds + 0.1f);
  EXPECT_FALSE(device->overlay()->isPhoneCardShown());
}

TEST_F(DesktopCommonFunctionTest, TheLeaderboardAndTheReviewShowWhatThePhoneWouldDo) {
  // The services draw on the device's own overlay, which is why their cards are looked for there.
  DesktopGameServices services(device->overlay());
  services.showLeaderboard("score_ranking");
  EXPECT_NE(kit::labelText(kit::findNamedUnder(device->overlay(), "phone_card")->getChildren().front().get())
                .find("the online leaderboard \"score_ranking\" opens"),
            std::string::npos);
  services.showReview(true);
  EXPECT_NE(kit::labelText(kit::findNamedUnder(device->overlay(), "phone_card")->getChildren().front().get())
                .find("review prompt"),
            std::string::npos);
}

TEST_F(DesktopCommonFunctionTest, TheLoadingIndicatorShowsAndHidesOnTheOverlay) {
  device->showLoadingIndicator("Loading");
  EXPECT_TRUE(device->overlay()->isModal());
  device->hideLoadingIndicator();
  EXPECT_FALSE(device->overlay()->isModal());
}

TEST_F(DesktopCommonFunctionTest, AdCallsAreRecordedOneALineAndNoVideoIsReadyBeforeItIsCreated) {
  device->initAdmob("ca-app-pub-1");
  device->createAdmobBanner(0, "unit", 320, 50, 320, 50, 640, 960, 640, 960, false);
  device->showAdmobInterstitial(2);
  EXPECT_FALSE(device->isAdmobVideoReady());
  EXPECT_FALSE(device->isYomobVideoReady());
  EXPECT_FALSE(device->isAdfurikunVideoReady());
  // Each call is logged as it would be written in code: strings quoted, numbers bare, booleans as
  // words. The leading space in the patterns separates the call from what precedes it on the line,
  // and the newline proves nothing follows the last bracket.
  std::string lines = dataFile("ads.log");
  EXPECT_NE(lines.find(" initAdmob(\"ca-app-pub-1\")\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find(" createAdmobBanner(0, \"unit\", 320, 50, 320, 50, 640, 960, 640, 960, false)\n"),
            std::string::npos)
      << lines;
  EXPECT_NE(lines.find(" showAdmobInterstitial(2)\n"), std::string::npos) << lines;
}

TEST_F(DesktopCommonFunctionTest, AnswersTheDeviceFactsAsThisGamesPhoneWould) {
  EXPECT_EQ(device->getPackageName(), "com.lorvane.mirelo4");
  EXPECT_FALSE(device->getPackageVersion().empty());
  // rfind with position 0 can match only at the start, so this asks whether the name begins with
  // "Desktop".
  EXPECT_EQ(device->getModelName().rfind("Desktop", 0), 0u);
  EXPECT_EQ(device->getCurrentTime(), kit::kPinnedNow);
  EXPECT_FALSE(device->isAppInstalled("mirelo1"));
  EXPECT_TRUE(device->checkNotificationsPermission());
  EXPECT_EQ(device->getIDFA(), "");
  // The region follows the current language: Japanese gives Japan, French falls to Other.
  engine::Application::setCurrentLanguage(engine::kLanguageJapanese);
  EXPECT_EQ(device->getRegion(), CommonFunction::kRegionJapan);
  engine::Application::setCurrentLanguage(engine::kLanguageFrench);
  EXPECT_EQ(device->getRegion(), CommonFunction::kRegionOther);
  // The language is shared by the whole process, so the override is dropped before the next test.
  engine::Application::useEnvironmentLanguage();
}

TEST_F(DesktopCommonFunctionTest, WhenProgressStopsBeingSavedOneNoticeSaysWhyForAWhile) {
  // A frame with a working store comes first, to show that the notice is not there by default.
  kit.step();
  EXPECT_FALSE(device->overlay()->isNoticeShown());
  // The parent folder does not exist, so the store cannot be created. The device notices this on
  // the next frame, not during the call.
  engine::KeyValueStore::openShared(kit.dataFolder().file("no such folder/store.sqlite"));
  kit.step();
  engine::Node* notice = kit::findNamedUnder(device->overlay(), "save_notice");
  ASSERT_NE(notice, nullptr);
  ASSERT_EQ(notice->getChildren().size(), 1u);
  std::string text = kit::labelText(notice->getChildren()[0].get());
  EXPECT_EQ(text.rfind("Progress is not being saved: cannot create", 0), 0u) << text;
  // Long enough for the notice to run out by itself.
  kit.advance(13.0);
  EXPECT_FALSE(device->overlay()->isNoticeShown());
  // Another write to the store that still fails the same way must not bring the notice back.
  engine::KeyValueStore::getInstance()->setIntegerForKey("DAYS", 1);
  kit.advance(1.0);
  EXPECT_FALSE(device->overlay()->isNoticeShown()) << "the same problem again";

  // A folder standing where the database file should be fails with a different message, and a
  // changed message earns a new notice.
  std::filesystem::create_directory(kit.dataFolder().file("folder.sqlite"));
  engine::KeyValueStore::openShared(kit.dataFolder().file("folder.sqlite"));
  kit.step();
  notice = kit::findNamedUnder(device->overlay(), "save_notice");
  ASSERT_NE(notice, nullptr) << "another problem has a notice of its own";
  text = kit::labelText(notice->getChildren()[0].get());
  EXPECT_NE(text.find("folder.sqlite is a folder"), std::string::npos) << text;
}
