#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/NodeReadback.h"
#include "platform/desktop/AdCards.h"
#include "platform/desktop/DesktopCommonFunction.h"
#include "services/Settings.h"
#include "tests/kit/Kit.h"
#include "tests/kit/OverlayTap.h"
#include "tests/kit/Readback.h"
#include "tests/kit/VisualReadback.h"

namespace {

using AdEvent = CommonFunction::AdEvent;

// The desktop's ad networks played through the registered callbacks, as the game's ads manager gets them.
class DesktopAdsTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override {
    unsetenv("MIRELO4_SETTING_DESKTOP_FAIL_NEXT_VIDEO");
    Settings::getInstance()->reload();
  }

  void start() {
    kit.run(engine::Scene::create());
    device = std::make_unique<DesktopCommonFunction>(kit.dataFolder().path(), false, nullptr);
    auto note = [this](const char* what) { return [this, what] { events.push_back(what); }; };
    device->setAdsVideoCallback(note("ready"), note("started"), note("reward"), note("closed"), note("failed"));
    device->setAdsInterstitialCallback(note("i-ready"), note("i-started"), note("i-reward"), note("i-closed"),
                                       note("i-failed"));
  }

  engine::Node* named(const std::string& name) const { return kit::findNamedUnder(device->overlay(), name); }
  void tap(const std::string& name) { kit::tapOnOverlay(*device->overlay(), name); }
  // Visible up to the overlay, which the director draws over every scene.
  bool onScreen(const engine::Node* node) const { return node->isShown(device->overlay()); }
  std::string adLog() const { return engine::FileUtils::readFile(kit.dataFolder().file("ads.log")).value_or(""); }

  kit::Kit kit;
  std::unique_ptr<DesktopCommonFunction> device;
  std::vector<std::string> events;
};

}  // namespace

TEST_F(DesktopAdsTest, ARewardedVideoLoadsCountsDownToItsRewardAndClosesOnItsButton) {
  device->createAdmobVideo("ca-video");
  EXPECT_FALSE(device->isAdmobVideoReady());
  kit.advance(DesktopCommonFunction::kVideoLoadSeconds + 0.1);
  EXPECT_TRUE(device->isAdmobVideoReady());
  EXPECT_EQ(events, (std::vector<std::string>{"ready"}));

  device->showAdmobVideo();
  EXPECT_TRUE(device->overlay()->isModal());
  kit.step();
  EXPECT_EQ(events.back(), "started");
  kit.advance(DesktopCommonFunction::kVideoSeconds - 1.0);
  EXPECT_EQ(events.back(), "started") << "no reward before the countdown ends";
  EXPECT_EQ(kit::labelText(named("adVideoCountdown")), "reward in 1 s");
  kit.advance(1.1);
  EXPECT_EQ(events.back(), "reward");
  EXPECT_FALSE(device->isAdmobVideoReady()) << "the shown video is used up";

  tap(AdCards::kVideoClose);
  EXPECT_FALSE(device->overlay()->isModal());
  kit.step();
  EXPECT_EQ(events, (std::vector<std::string>{"ready", "started", "reward", "closed"}));
  kit.advance(DesktopCommonFunction::kVideoLoadSeconds + 0.1);
  EXPECT_TRUE(device->isAdmobVideoReady()) << "the next video loads after the close";
  EXPECT_NE(adLog().find("showAdmobVideo()"), std::string::npos) << adLog();
}

// 2 s is 120 frames of 1/60 s, however their float lengths round.
TEST_F(DesktopAdsTest, AVideoIsReadyOnTheFrameItsLoadingTimeEnds) {
  device->createAdmobVideo("ca-video");
  for (int frame = 1; frame < 120; ++frame) kit.step();
  EXPECT_FALSE(device->isAdmobVideoReady());
  kit.step();
  EXPECT_TRUE(device->isAdmobVideoReady());
  EXPECT_EQ(events, (std::vector<std::string>{"ready"}));
}

TEST_F(DesktopAdsTest, AVideoSkippedBeforeItsEndClosesWithoutAReward) {
  device->createAdfurikunVideo("adfuri-app");
  kit.advance(DesktopCommonFunction::kVideoLoadSeconds + 0.1);
  device->showAdfurikunVideo();
  kit.advance(1.0);
  device->overlay()->backPressed();
  kit.advance(DesktopCommonFunction::kVideoSeconds);
  EXPECT_EQ(events, (std::vector<std::string>{"ready", "started", "closed", "ready"}));
}

TEST_F(DesktopAdsTest, AVideoThatIsNotReadyFailsAndShowsNothing) {
  device->showAdmobVideo();
  EXPECT_FALSE(device->overlay()->isModal());
  kit.step();
  EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
}

TEST_F(DesktopAdsTest, TheSettingMakesOnlyTheFirstVideoFail) {
  setenv("MIRELO4_SETTING_DESKTOP_FAIL_NEXT_VIDEO", "true", 1);
  Settings::getInstance()->reload();
  device.reset();
  events.clear();
  start();
  device->createAdmobVideo("ca-video");
  kit.advance(DesktopCommonFunction::kVideoLoadSeconds + 0.1);
  device->showAdmobVideo();
  kit.step();
  EXPECT_EQ(events, (std::vector<std::string>{"ready", "failed"}));
  EXPECT_TRUE(device->isAdmobVideoReady()) << "a failed show does not use the video up";
  device->showAdmobVideo();
  kit.step();
  EXPECT_EQ(events.back(), "started");
}

TEST_F(DesktopAdsTest, AnInterstitialIsAModalCardReportingStartedAndClosed) {
  device->showImobile("1180001");
  ASSERT_NE(named(AdCards::kInterstitialClose), nullptr);
  EXPECT_TRUE(device->overlay()->isModal());
  kit.step();
  EXPECT_EQ(events, (std::vector<std::string>{"i-started"}));
  // A touch beside the button is taken by the card and does nothing.
  EXPECT_TRUE(device->overlay()->touchBegan(engine::Vec2(20, 900)));
  device->overlay()->touchEnded(engine::Vec2(20, 900));
  EXPECT_TRUE(device->overlay()->isModal());
  tap(AdCards::kInterstitialClose);
  kit.step();
  EXPECT_EQ(events, (std::vector<std::string>{"i-started", "i-closed"}));
  EXPECT_EQ(named(AdCards::kInterstitialClose), nullptr);
}

TEST_F(DesktopAdsTest, ABannerIsAStripCentredWhereItWasPlacedShownAndHiddenAsCalled) {
  device->createAdmobBanner(0, "ca-banner", 320, 50, 320, 50, 640, 960, 640, 960, false);
  engine::Node* strip = named("adBannerAdmob0");
  ASSERT_NE(strip, nullptr);
  EXPECT_FALSE(onScreen(strip)) << "created hidden";
  device->showAdmobBanner(0);
  EXPECT_TRUE(onScreen(strip));
  engine::Rect box = kit::worldBox(strip);
  EXPECT_FLOAT_EQ(box.origin.x, 160);
  EXPECT_FLOAT_EQ(box.origin.y, 25);
  EXPECT_FLOAT_EQ(box.size.width, 320);
  EXPECT_FLOAT_EQ(box.size.height, 50);
  EXPECT_FALSE(device->overlay()->isModal()) << "a banner leaves the game its touches";
  device->hideAdmobBanner(0);
  EXPECT_FALSE(onScreen(strip));
  device->showAdmobBanner(7);
  EXPECT_FALSE(onScreen(strip));
  EXPECT_NE(adLog().find("createAdmobBanner(0, \"ca-banner\", 320, 50, 320, 50, 640, 960, 640, 960, false)"),
            std::string::npos)
      << adLog();
}
