/*
 * Starts the game on the desktop device and compares what the start-up left behind: its ordered
 * steps, the audio preloads, the check-in reply, the launch counter and the food catalogue's
 * language. The expected steps mix ad calls with calls on the device, and JournalDevice makes that
 * possible by writing its notes where kit.adCalls() reads. For that test the kit is built with
 * startGame off, so the first Game::getInstance() in the test body is the launch under test. The
 * check-in and launch counter tests let the kit start the game and use relaunch() for later
 * launches over the same store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "frame/Game.h"
#include "platform/desktop/DesktopCommonFunction.h"
#include "platform/desktop/RecordFile.h"
#include "rules/FoodManager.h"
#include "services/RIZOD.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/MakerServer.h"
#include "tests/kit/TempFolder.h"

namespace {

// The desktop device side that also notes, in the same ads.log and so in order with the ad calls, the
// start-up's share, check-in and callback steps.
class JournalDevice : public DesktopCommonFunction {
 public:
  explicit JournalDevice(const std::string& dataFolder)
      : DesktopCommonFunction(dataFolder, false, [](const std::vector<std::string>&) { return false; }),
        journal_(dataFolder + "/" + kAdRecordFile) {}

  // Noted but not passed on to the base class, unlike the share info and the callback below.
  void initGameShare() override { note("initGameShare()"); }
  void setGameShareInfo(const std::string& title, const std::string& text, const std::string& link,
                        const std::string& picture) override {
    note("setGameShareInfo(" + title + ", " + text + ", " + link + ", " + picture + ")");
    DesktopCommonFunction::setGameShareInfo(title, text, link, picture);
  }
  // Only the check-in asks for the OS version.
  std::string getOSVersion() override {
    note("check-in");
    return "Linux";
  }
  void setCommonCallback(CommonCallback callback) override {
    // The callback is tested before the move below, because a moved-from callback may no longer
    // tell whether it was set.
    note(callback ? "setCommonCallback(set)" : "setCommonCallback(none)");
    DesktopCommonFunction::setCommonCallback(std::move(callback));
  }

 private:
  // The expected steps carry no timestamp, so they are compared with what kit.adCalls() returns
  // without this prefix.
  void note(const std::string& step) { journal_.append(utcTimestamp() + " " + step); }

  RecordFile journal_;
};

kit::GameKit::Options journaled(int language) {
  kit::GameKit::Options options;
  options.language = language;
  options.makeDevice = [](const std::string& folder) { return std::make_unique<JournalDevice>(folder); };
  // The test starts the game itself, after it has cleared the audio calls.
  options.startGame = false;
  return options;
}

struct StartUp {
  const char* what;
  int language;
  std::vector<std::string> steps;
};

class GameStartUp : public testing::TestWithParam<StartUp> {};

TEST_P(GameStartUp, RunsItsStepsInOrder) {
  kit::GameKit kit(journaled(GetParam().language));
  // Drops what the kit's own set-up may have recorded, so that the audio list below holds the
  // start-up's preloads alone.
  kit.clearAudioCalls();

  Game::getInstance();

  // The whole list is compared, so an extra, missing or swapped step fails as well as a wrong
  // argument.
  EXPECT_EQ(kit.adCalls(), GetParam().steps);
  EXPECT_EQ(kit.audioCalls(),
            (std::vector<std::string>{
                "preloadBackgroundMusic sounds/bgm.mp3", "preloadBackgroundMusic sounds/034-manner.mp3",
                "preloadBackgroundMusic sounds/080-t_battle.mp3", "preloadBackgroundMusic sounds/088-odorou.mp3"}));
}

// Both cases share the steps up to "check-in" and the closing setCommonCallback(set). The language
// decides the ad set-up between them, so a new ad call belongs in the case of its language.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameStartUp,
    testing::Values(
        StartUp{
            "Japanese device",
            kit::GameKit::Japanese,
            {"setCommonCallback(none)", "initGameShare()",
             "setGameShareInfo(Title, Desc, https://mirelo4.example.com/, share.png)", "check-in", "initAdGeneration()",
             R"(createAdGenerationBanner(0, "30001", 320, 50, 320, 50, 640, 960, 640, 960, false))",
             R"(initImobile("40001", "50001"))", R"(createImobile("1180001", false))",
             R"(createImobile("1180002", false))", "initAdfurikunVideo()",
             R"(createAdfurikunVideo("5f3a9c0e1b2d4a6c8e0f1a2b"))", R"(initAID("com.lorvane.tarusoup"))",
             "setCommonCallback(set)"}},
        StartUp{
            "English device",
            kit::GameKit::English,
            {"setCommonCallback(none)", "initGameShare()",
             "setGameShareInfo(Title, Desc, https://mirelo4.example.com/, share.png)", "check-in",
             R"(initAdmob("ca-app-pub-0000000000000000~1000000001"))",
             R"(createAdmobBanner(0, "ca-app-pub-0000000000000000/2000000001", 320, 50, 320, 50, 640, 960, 640, 960, false))",
             R"(createAdmobInterstitial(2, "ca-app-pub-0000000000000000/2000000002", false))",
             R"(createAdmobVideo("ca-app-pub-0000000000000000/2000000003"))", "setCommonCallback(set)"}}),
    kit::CaseName());

TEST(GameStartUpTest, CheckInKeepsTheGivenIdAndTellsTheAdsManagerOfDialogAds) {
  kit::MakerServer server;
  kit::GameKit::Options options;
  options.makerServer = server.baseUrl();
  kit::GameKit kit(options);
  // The reply arrives while frames run, so the test steps frames until the check-in is done.
  // Without a reply the checks below would mean nothing, hence the ASSERT.
  ASSERT_TRUE(kit::stepFramesUntil([] { return RIZOD::getInstance()->isDone(); })) << "no check-in reply";
  EXPECT_TRUE(AdsManager::getInstance()->getHasDialogAds());
  EXPECT_EQ(kit.store().getIntegerForKey(RIZOD::kDeviceIdKey, 0), 42);

  // The next launch sends the id; the server answers with the id it was sent.
  kit.store().setIntegerForKey(RIZOD::kDeviceIdKey, 7);
  kit.relaunch();
  // Read before waiting for the new reply: the true of the previous launch must not carry over.
  EXPECT_FALSE(AdsManager::getInstance()->getHasDialogAds());
  ASSERT_TRUE(kit::stepFramesUntil([] { return RIZOD::getInstance()->isDone(); }));
  EXPECT_EQ(kit.store().getIntegerForKey(RIZOD::kDeviceIdKey, 0), 7);
}

TEST(GameStartUpTest, LaunchCounterRunsZeroThenOneToSixRound) {
  kit::GameKit kit;
  std::vector<int> counts;
  // The kit's constructor makes the first launch, so the count is read before relaunching. After 6
  // the counter goes back to 1, not 0, which leaves 0 to the very first launch: the eighth reading
  // is 1 and the ninth is 2.
  for (int launch = 0; launch < 9; ++launch) {
    counts.push_back(AdsManager::getInstance()->getCrossPromotionLaunchCount());
    kit.relaunch();
  }
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 1, 2}));
}

}  // namespace

TEST(GameStartUpTest, TheCatalogueIsInTheGamesLanguage) {
  for (const auto& [language, firstFood] :
       {std::pair{kit::GameKit::Japanese, "りんご"}, {kit::GameKit::English, "Apple"}}) {
    // A new kit in each pass ends the previous game, so the catalogue is loaded again in the other
    // language.
    kit::GameKit kit(language);
    EXPECT_EQ(Game::getInstance()->getFoodManager()->getAllFoods().at(0).foods.at(0)->name, firstFood) << language;
  }
}

TEST(GameStartUpTest, EnglishPlaysTheJapaneseCatalogueWhenTheAssetsLackTheEnglishOne) {
  kit::GameKit kit(kit::GameKit::English);
  EXPECT_EQ(Game::foodDataFile(), "data/sample_en.xml");
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // FileUtils is shared by the whole process, so the root is kept here and put back at the end.
  // The checks between are EXPECTs, which let the test go on to that last line even when they
  // fail.
  const std::string root = files->assetsRoot();
  kit::TempFolder assets;
  // The Japanese file alone exists in this folder. Its content does not matter here, since
  // foodDataFile() is asked just for a name.
  kit::writeFile(assets.file("data/sample.xml"), "<data/>");
  files->setAssetsRoot(assets.path());
  EXPECT_EQ(Game::foodDataFile(), Game::kFoodDataFile);
  files->setAssetsRoot(root);
}
