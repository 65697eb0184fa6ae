/*
 * Pushes the more-apps screen over a home scene and follows the ad manager's web page onto it,
 * then off again once the back button is tapped.
 */
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/MoreAppScene.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/WebView.h"
#include "tests/kit/GameKit.h"

namespace {

TEST(MoreAppSceneTest, ShowsTheMoreAppsPageUnderItsHeaderWhileEntered) {
  kit::GameKit kit;
  engine::FileUtils::getInstance()->addSearchPath("artworks");
  kit.run(engine::Scene::create());
  engine::Scene* home = kit.scene();
  engine::WebView* page = AdsManager::getInstance()->getMoreAppView();
  ASSERT_NE(page, nullptr);
  // Anchored at the middle of its bottom edge, the page fills y 0 to 910 and leaves the top 50 of
  // 960 units free.
  EXPECT_EQ(page->getContentSize(), engine::Size(640, 910));
  EXPECT_EQ(page->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
  EXPECT_EQ(page->getPosition(), engine::Vec2(320, 0));

  engine::Director::getInstance()->pushScene(MoreAppScene::scene());
  kit.step();
  ASSERT_NE(kit.scene(), home);
  ASSERT_NE(page->getParent(), nullptr);
  EXPECT_EQ(page->getParent()->getParent(), kit.scene()) << "the page is not on the more-apps screen";
  EXPECT_EQ(page->getLocalZOrder(), 10000);
  EXPECT_TRUE(page->isVisible());

  auto* back = dynamic_cast<engine::Button*>(kit.findByName("moreApps.back"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getAnchorPoint(), engine::Vec2(1.0f, 1.0f));
  // The anchor is the top right corner, so the button sits 6 units in from both edges.
  EXPECT_EQ(back->getPosition(), engine::Vec2(634, 954));
  kit.tap(back);
  EXPECT_FALSE(back->isEnabled()) << "the back button works more than once";
  kit.step();
  EXPECT_EQ(kit.scene(), home);
  EXPECT_FALSE(page->isVisible());
  // The view comes from the ad manager, so it is detached here and outlives the screen.
  EXPECT_EQ(page->getParent(), nullptr);
}

}  // namespace
