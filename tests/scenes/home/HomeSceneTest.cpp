/*
 * Drives the home screen through a game kit, tapping nodes by name and reading back pictures,
 * positions, audio calls, ad calls, opened links and shares. The fixture loads the splash sheets
 * and opens the screen; the layout cases build a kit of their own for each frame size, and one
 * variant runs on a device with a sibling game installed. Together the tests follow control from
 * the screen to its pop-up, to pushed and replaced scenes and to the ads manager, whose views have
 * to match what is on show.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/MoreAppScene.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WebView.h"
#include "platform/desktop/DesktopCommonFunction.h"
#include "scenes/game/GameScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/record/RecordScene.h"
#include "services/AudioManager.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/Readback.h"
#include "tests/kit/SplashSheetsLoaded.h"
#include "tests/kit/UiReadback.h"

namespace {

// Only the frame size and the language are set; the remaining options keep the kit's defaults.
kit::GameKit::Options onFrame(float width, float height, int language = kit::GameKit::Japanese) {
  kit::GameKit::Options options;
  options.framePixels = engine::Size(width, height);
  options.language = language;
  return options;
}

// A device on which sibling game 2 is installed.
class DeviceWithMirelo2 : public DesktopCommonFunction {
 public:
  using DesktopCommonFunction::DesktopCommonFunction;
  // The answer is true for one name alone, so a single pop-up can show both outcomes: game 2 is
  // started, games 1 and 3 lead to the store.
  bool isAppInstalled(const std::string& app) override { return app == "mirelo2"; }
};

class HomeSceneTest : public ::testing::Test {
 protected:
  // The sheets load once the kit has set the assets up.
  explicit HomeSceneTest(kit::GameKit::Options options = {}) : kit(std::move(options)) { kit::loadSplashSheets(); }

  // The reference points to the running scene, so it must not be used once the screen has been
  // replaced. A scene pushed on top leaves it valid, which the moreApps test relies on.
  HomeScene& open() {
    kit.run(HomeScene::scene());
    kit.advance(0.1);
    return kit.screen<HomeScene>();
  }
  // The picture the item shows while a finger is down on it.
  std::string pressedPicture(const std::string& name) {
    engine::Node* node = kit.findByName(name);
    engine::Vec2 centre = kit::worldBox(node).getCenter();
    // The picture has to be read between the two touch calls. The touch ends in a cancel and not
    // in a release, so the item isn't activated: the sound test looks at the pressed switch first
    // and then still finds the setting unchanged.
    kit.touchDown(centre);
    std::string picture = kit::shownPictureName(node);
    kit.touchCancel(centre);
    return picture;
  }

  kit::GameKit kit;
};

}  // namespace

// One frame size with the places expected on it. The places are in the scene's coordinates and not
// in frame pixels: the tablet's frame of 768x1024 is scaled to a width of 640, which puts its top
// edge at 1024 * 640 / 768 = 853.33.
struct HomeLayout {
  const char* what;
  float frameWidth;
  float frameHeight;
  // Centres of the start and more-apps buttons, and the home button's top-left corner.
  engine::Vec2 start;
  engine::Vec2 moreApps;
  engine::Vec2 homeCorner;
};

class HomeSceneLayout : public testing::TestWithParam<HomeLayout> {};

TEST_P(HomeSceneLayout, ButtonsSitAroundTheCentreAndUnderTheTopOfTheVisibleArea) {
  kit::GameKit kit(onFrame(GetParam().frameWidth, GetParam().frameHeight));
  kit::loadSplashSheets();
  kit.run(HomeScene::scene());
  engine::Rect start = kit::worldBox(kit.findByName("start"));
  engine::Rect moreApps = kit::worldBox(kit.findByName("moreApps"));
  engine::Rect home = kit::worldBox(kit.findByName("home"));
  // start and moreApps keep their distance from the centre of the height, 70 and 310 below it. At
  // 960 the centre is 480, which gives 410 and 170; at 1138 it is 569, which gives 499 and 259.
  EXPECT_NEAR(start.getMidX(), GetParam().start.x, 0.01);
  EXPECT_NEAR(start.getMidY(), GetParam().start.y, 0.01);
  EXPECT_NEAR(moreApps.getMidX(), GetParam().moreApps.x, 0.01);
  EXPECT_NEAR(moreApps.getMidY(), GetParam().moreApps.y, 0.01);
  EXPECT_NEAR(home.getMinX(), GetParam().homeCorner.x, 0.01);
  EXPECT_NEAR(home.getMaxY(), GetParam().homeCorner.y, 0.01);
  engine::Rect sound = kit::worldBox(kit.findByName("sound"));
  // sound mirrors home at the other end of the top edge: 6 + 628 = 634 leaves the same margin of 6
  // on a width of 640.
  EXPECT_NEAR(sound.getMaxX(), GetParam().homeCorner.x + 628, 0.01);
  EXPECT_NEAR(sound.getMaxY(), GetParam().homeCorner.y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HomeSceneLayout,
    testing::Values(HomeLayout{"short 640x960", 640, 960, {425, 410}, {540, 170}, {6, 960}},
                    HomeLayout{"tall 640x1138", 640, 1138, {425, 499}, {540, 259}, {6, 1138}},
                    HomeLayout{"tablet 768x1024", 768, 1024, {425, 356.67f}, {540, 116.67f}, {6, 853.33f}}),
    kit::CaseName());

TEST_F(HomeSceneTest, WithSoundOffTheSwitchShowsOffAndOnWhilePressedThenTogglesMusicAndClick) {
  // The setting has to be off before the screen opens, because both the switch's first picture and
  // whether music starts depend on it.
  AudioManager::getInstance()->setAudio(false);
  open();
  EXPECT_EQ(kit::shownPictureName(kit.findByName("sound")), "btn_header_sound_off.png");
  EXPECT_EQ(pressedPicture("sound"), "btn_header_sound_on.png");
  EXPECT_FALSE(kit.audioCalled("playBackgroundMusic")) << "no music while sound is off";

  kit.tapNamed("sound");
  EXPECT_TRUE(AudioManager::getInstance()->getAudio());
  EXPECT_EQ(kit::shownPictureName(kit.findByName("sound")), "btn_header_sound_on.png");
  EXPECT_EQ(pressedPicture("sound"), "btn_header_sound_on.png");
  EXPECT_TRUE(kit.audioCalled("playEffect sounds/S391-022.mp3"));
  EXPECT_TRUE(kit.audioCalled("playBackgroundMusic sounds/080-t_battle.mp3"));

  // The first tap left a playEffect among the recorded calls, which would fail the last check if
  // it stayed.
  kit.clearAudioCalls();
  kit.tapNamed("sound");
  EXPECT_FALSE(AudioManager::getInstance()->getAudio());
  // After a tap the pressed picture is that of the current setting, so it is the off picture here,
  // although a screen opened with sound off shows the on picture while pressed.
  EXPECT_EQ(pressedPicture("sound"), "btn_header_sound_off.png");
  EXPECT_TRUE(kit.audioCalled("stopBackgroundMusic"));
  EXPECT_FALSE(kit.audioCalled("playEffect")) << "turning sound off plays nothing";
}

// The web-view ads lie over every node and take taps: one over the pop-up would lead out of the app.
TEST_F(HomeSceneTest, ThePopupBlocksTheHomeButtonsAndTheWebViewAdsUntilCancelledAndIsBuiltOnce) {
  HomeScene& home = open();
  AdsManager* ads = AdsManager::getInstance();
  kit.tapNamed("pr");
  ASSERT_TRUE(home.isPopupShown());
  EXPECT_EQ(kit.findByName("ads.webView.0"), nullptr);
  EXPECT_EQ(kit.findByName("ads.webView.2"), nullptr);
  // The tap goes to a point and not to a node, so it lands on whatever lies on top there. One
  // second is enough for start to reach the game screen when nothing is in the way, so a reaction
  // would be noticed.
  kit.tap(kit::worldBox(kit.findByName("start")).getCenter());
  kit.advance(1.0);
  EXPECT_EQ(kit.runningScreen<HomeScene>(), &home) << "the start button under the pop-up did not react";
  kit.tapNamed("prCancel");
  EXPECT_FALSE(home.isPopupShown());
  EXPECT_TRUE(ads->isWebViewAdsVisible(0));
  EXPECT_TRUE(ads->isWebViewAdsVisible(2));
  // View 1 is hidden on the plain home screen as well, so cancelling has to bring back 0 and 2 and
  // leave it alone.
  EXPECT_FALSE(ads->isWebViewAdsVisible(1));
  EXPECT_NE(kit.findByName("ads.webView.0"), nullptr);
  // The second opening has to reuse the first pop-up; building another would leave two nodes with
  // the name counted below.
  kit.tapNamed("pr");
  EXPECT_TRUE(home.isPopupShown());
  EXPECT_EQ(kit.findAll([](const engine::Node& node) { return node.getName() == "prPopup"; }).size(), 1u);
}

class HomeSceneWithMirelo2 : public HomeSceneTest {
 protected:
  // The options come from a lambda called on the spot, because makeDevice has to be set before the
  // base class builds the kit with them.
  HomeSceneWithMirelo2()
      : HomeSceneTest([] {
          kit::GameKit::Options options;
          options.makeDevice = [](const std::string& folder) {
            return std::make_unique<DeviceWithMirelo2>(folder, false, nullptr);
          };
          return options;
        }()) {}
};

TEST_F(HomeSceneWithMirelo2, ASiblingGameStartsWhenInstalledElseItsStorePageOpensAndThePopupStays) {
  HomeScene& home = open();
  // The three taps in a row work only because none of them closes the pop-up. The links are
  // compared as a list, so their order counts as well.
  kit.tapNamed("pr");
  kit.tapNamed("prGame1");
  kit.tapNamed("prGame2");
  kit.tapNamed("prGame3");
  EXPECT_EQ(kit.openedLinks(), (std::vector<std::string>{
                                   "https://play.google.com/store/apps/details?id=com.lorvane.mirelo",
                                   "mirelo2://",
                                   "https://play.google.com/store/apps/details?id=com.lorvane.mirelo3",
                               }));
  EXPECT_TRUE(home.isPopupShown());
}

TEST_F(HomeSceneTest, ShareFillsTheTemplateWithTheUrlAndHandsItToTheDevice) {
  open();
  kit.tapNamed("share");
  kit.step();
  ASSERT_EQ(kit.shares().size(), 1u);
  rapidjson::Document share;
  share.Parse(kit.shares()[0].c_str());
  EXPECT_STREQ(share["channel"].GetString(), "share");
  EXPECT_STREQ(share["title"].GetString(), "さまよいメシ");
  // The address ends the Japanese text and goes out once more by itself as the link.
  EXPECT_STREQ(share["text"].GetString(),
               "毎日ひとつ見つかる食べ物を、食べるか、食べないか。タルと一緒に何日生き延びられる？ #さまよいメシ "
               "https://mirelo4.example.com/app");
  EXPECT_STREQ(share["link"].GetString(), "https://mirelo4.example.com/app");
  EXPECT_STREQ(share["picture"].GetString(), "share.png");
}

TEST_F(HomeSceneTest, FacebookOpensThePageOfTheDevicesLanguage) {
  open();
  kit.tapNamed("facebook");
  // The language changes while the screen is open. The second link follows it, so the page is
  // picked at the tap and not when the screen is built.
  engine::Application::setCurrentLanguage(engine::kLanguageEnglish);
  kit.tapNamed("facebook");
  EXPECT_EQ(kit.openedLinks(), (std::vector<std::string>{"https://social.mirelo4.example.com/facebook/ja",
                                                         "https://social.mirelo4.example.com/facebook/en"}));
}

TEST_F(HomeSceneTest, EnteringShowsTheIconStripAndLeavingHidesItTheWebViewAdsAndTheBanner) {
  open();
  AdsManager* ads = AdsManager::getInstance();
  ASSERT_NE(ads->getIconView(), nullptr);
  EXPECT_TRUE(ads->getIconView()->isVisible());
  EXPECT_FALSE(ads->isWebViewAdsVisible(1));
  EXPECT_TRUE(ads->isWebViewAdsVisible(0));
  EXPECT_TRUE(ads->isWebViewAdsVisible(2));
  kit.tapNamed("record");
  // Mid-fade: the home screen has started leaving, the record screen has not finished entering.
  kit.advance(0.1);
  // These have to be gone while the fade still runs, or the web views would cover the incoming
  // screen.
  EXPECT_FALSE(ads->getIconView()->isVisible());
  EXPECT_FALSE(ads->isWebViewAdsVisible(0));
  EXPECT_FALSE(ads->isWebViewAdsVisible(2));
  EXPECT_TRUE(kit.adCalled("hideAdGenerationBanner(0)"));
  kit.advance(1.0);
  EXPECT_NE(kit.runningScreen<RecordScene>(), nullptr);
}

TEST_F(HomeSceneTest, StartFadesToANewRunAndMoreAppsIsPushedOverTheHomeScreen) {
  HomeScene& home = open();
  kit.tapNamed("moreApps");
  kit.advance(1.0);
  EXPECT_NE(kit.runningScreen<MoreAppScene>(), nullptr);
  // The comparison by address below tells the kept home screen from one built anew.
  engine::Director::getInstance()->popScene();
  kit.advance(0.1);
  EXPECT_EQ(kit.runningScreen<HomeScene>(), &home) << "the home screen stayed underneath";
  kit.tapNamed("start");
  kit.advance(1.0);
  EXPECT_NE(kit.runningScreen<GameScene>(), nullptr);
  EXPECT_TRUE(kit.audioCalled("playEffect sounds/S321-1014.mp3"));
}
