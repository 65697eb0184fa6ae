#include <gtest/gtest.h>

#include <utility>

#include "ads/AdIds.h"
#include "ads/AdsManager.h"
#include "engine/scene/Node.h"
#include "frame/Game.h"
#include "scenes/game/GameSceneLayout.h"
#include "tests/kit/CaseName.h"
#include "tests/scenes/game/GameSceneFixture.h"

namespace {

struct LayoutCase {
  const char* what;
  bool tall;
  bool tablet;
  float eatOffset;   // the eat buttons sit at top - 845 + this
  float nextOffset;  // the next-day button at top - 840 + this
};

class GameSceneLayoutCases : public testing::TestWithParam<LayoutCase> {};

TEST_P(GameSceneLayoutCases, MovesTheButtonsForTheScreensShape) {
  GameSceneLayout layout = GameSceneLayout::forScreen(GetParam().tall, GetParam().tablet);
  EXPECT_FLOAT_EQ(layout.B + layout.K + layout.T, GetParam().eatOffset);
  EXPECT_FLOAT_EQ(layout.D + layout.K, GetParam().nextOffset);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameSceneLayoutCases,
                         testing::Values(LayoutCase{"short phone", false, false, 140, 100},
                                         LayoutCase{"tall phone", true, false, 80, 0},
                                         LayoutCase{"short tablet", false, true, 116, 76},
                                         LayoutCase{"tall tablet", true, true, 56, -24}),
                         kit::CaseName());

// The screen itself, on the kit's two phone shapes: 640 x 960 is short, 640 x 1138 tall.
TEST(GameSceneLayoutOnScreen, TheEatButtonsFollowTheScreensHeight) {
  struct Shape {
    float height;
    float eatOffset;
    float nameOffset;  // A: the day's labels come down on short screens
  };
  for (const Shape& shape : {Shape{960, 140, 40}, Shape{1138, 80, 0}}) {
    kit::GameKit::Options options;
    options.framePixels = {640, shape.height};
    GameSceneFixture f(options);
    f.open();
    const float top = Game::SCREEN_SIZE.height;
    EXPECT_FLOAT_EQ(f.kit.named("eat")->getPositionY(), top - 845 + shape.eatOffset) << shape.height;
    EXPECT_FLOAT_EQ(f.kit.named("dontEat")->getPositionX(), Game::SCREEN_CENTER.x + 130) << shape.height;
    EXPECT_FLOAT_EQ(f.kit.named("foodName")->getPositionY(), top - 460 + shape.nameOffset) << shape.height;
    EXPECT_FLOAT_EQ(f.kit.named("character")->getPositionY(), top - 220 + shape.nameOffset) << shape.height;
  }
}

// Web-view ad 1 would lie over the taru power button, the share button and the counts of a short screen.
TEST(GameSceneLayoutOnScreen, WebViewAdOneShowsOnlyWhereTheButtonsLeaveItRoom) {
  for (const auto& [height, shown] : {std::pair{960.0f, false}, std::pair{1138.0f, true}}) {
    kit::GameKit::Options options;
    options.framePixels = {640, height};
    GameSceneFixture f(options);
    f.open();
    f.finishTransition();
    AdsManager* ads = AdsManager::getInstance();
    EXPECT_TRUE(ads->isWebViewAdsVisible(kTopWebViewAd)) << height;
    EXPECT_EQ(ads->isWebViewAdsVisible(kMiddleWebViewAd), shown) << height;
    EXPECT_TRUE(ads->isWebViewAdsVisible(kCornerWebViewAd)) << height;
  }
}

}  // namespace
