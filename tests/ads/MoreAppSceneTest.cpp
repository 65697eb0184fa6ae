/*
 * Checks the more-apps screen, which borrows a web view owned elsewhere: the ads manager hands out
 * the page, the pushed scene takes it in, and leaving the scene gives it back hidden and without a
 * parent. The first test follows that round trip and the back button. The second runs against a
 * local server and checks how the listed games are laid out and where taps lead. Both start a
 * plain scene first, so there is something beneath the pushed one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/MoreAppScene.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderCommands.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/WebView.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/MakerServer.h"

namespace {

TEST(MoreAppSceneTest, ShowsTheMoreAppsPageUnderItsHeaderWhileEntered) {
  kit::GameKit kit;
  engine::FileUtils::getInstance()->addSearchPath("artworks");
  kit.run(engine::Scene::create());
  engine::Scene* home = kit.scene();
  engine::WebView* page = AdsManager::getInstance()->getMoreAppView();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->getContentSize(), engine::Size(640, 910));
  EXPECT_EQ(page->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
  // Anchored at its bottom middle, the 640 wide page at x 320 spans 0 to 640 and reaches from the
  // bottom edge up to 910.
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
  EXPECT_EQ(back->getPosition(), engine::Vec2(634, 954));
  kit.tap(back);
  // Checked before the next frame: the button must go dead with the tap itself, or a second tap
  // could pop another scene.
  EXPECT_FALSE(back->isEnabled()) << "the back button works more than once";
  kit.step();
  EXPECT_EQ(kit.scene(), home);
  EXPECT_FALSE(page->isVisible());
  // The page is read after its scene has been left, so it has to outlive the scene, detached
  // instead of destroyed.
  EXPECT_EQ(page->getParent(), nullptr);
}

// Against the emulator the page lists the sibling games with their pictures, one under the other; a tap on
// one opens its store page (links.log), a tap beside the pictures the page's first link.
TEST(MoreAppSceneTest, ATapOnAnEntryFollowsItsOwnLink) {
  kit::MakerServer server;
  kit::GameKit::Options options;
  options.makerServer = server.baseUrl();
  kit::GameKit kit(options);
  engine::FileUtils::getInstance()->addSearchPath("artworks");
  kit.run(engine::Scene::create());
  engine::Director::getInstance()->pushScene(MoreAppScene::scene());
  engine::WebView* page = AdsManager::getInstance()->getMoreAppView();
  ASSERT_NE(page, nullptr);
  // Pictures arrive over several frames, so the test steps until all three are children of the
  // page.
  ASSERT_TRUE(kit::stepFramesUntil([page] { return page->getChildrenCount() == 3; }))
      << "the three entries' pictures did not come";
  EXPECT_EQ(page->getPageTitle(), "More apps");
  // The pictures come in the order their answers arrive; the page's order is top to bottom.
  std::vector<engine::Node*> pictures;
  for (const auto& child : page->getChildren()) pictures.push_back(child.get());
  std::sort(pictures.begin(), pictures.end(),
            [](engine::Node* a, engine::Node* b) { return a->getPositionY() > b->getPositionY(); });
  // Each fits its own third of the page under the title bar.
  const float share = (page->getContentSize().height - engine::WebViewFrameCommand::kTitleBarHeight) / 3;
  for (engine::Node* picture : pictures) {
    EXPECT_EQ(picture->getName(), "webView.picture");
    EXPECT_LE(picture->getContentSize().height * picture->getScaleY(), share + 0.01f);
  }
  // Neighbours lie at least one share apart and none is taller than a share, so they cannot
  // overlap. The 0.01 absorbs float rounding.
  EXPECT_GT(pictures[0]->getPositionY() - pictures[1]->getPositionY(), share - 0.01f);
  EXPECT_GT(pictures[1]->getPositionY() - pictures[2]->getPositionY(), share - 0.01f);

  // The middle entry is tapped because its link differs from the page's first one, which a tap
  // beside the pictures follows.
  kit.tap(pictures[1]);
  kit.step();
  // Calling back() on an empty list is undefined, so the test stops here if no link was opened.
  ASSERT_FALSE(kit.openedLinks().empty());
  EXPECT_EQ(kit.openedLinks().back(), "https://play.example.com/store/apps/details?id=com.lorvane.nightpath");
  kit.tap(engine::Vec2(5, 5));
  kit.step();
  EXPECT_EQ(kit.openedLinks().back(), "https://play.example.com/store/apps/details?id=com.lorvane.tarusoup");
}

}  // namespace
