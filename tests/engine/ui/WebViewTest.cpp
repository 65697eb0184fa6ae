/*
 * Drives a WebView against a local test server and checks its callbacks, its state and what it
 * draws. A navigation first asks the should-start callback; if allowed, the load runs while frames
 * are played and ends in the finished or the failed callback. The fixture writes each of these
 * down in a list for the tests to compare. Replies arrive between frames, so a test has to play
 * frames before it reads a result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/PercentEncoding.h"
#include "engine/net/Url.h"
#include "engine/render/RenderCommands.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WebView.h"
#include "tests/kit/ClosedPort.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/Kit.h"
#include "tests/kit/MakerServer.h"

namespace {

using engine::RefPtr;
using engine::WebView;

// A web view on the running scene, with every callback written down.
class WebViewTest : public ::testing::Test {
 protected:
  // One server serves the whole suite, so it is static and made once instead of for each test.
  static void SetUpTestSuite() { server = new kit::MakerServer(); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }

  void SetUp() override {
    RefPtr<engine::Scene> scene = engine::Scene::create();
    view = WebView::create();
    view->setContentSize(engine::Size(300, 100));
    view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With the anchor in the middle, the 300 by 100 view covers the rectangle from (170, 430),
    // which the drawing test relies on.
    view->setPosition(320, 480);
    // The address is noted before the answer is given, so refused navigations appear in asked as
    // well. The member allow is looked up at each call, so a test can swap it midway.
    view->setOnShouldStartLoading([this](WebView* sender, const std::string& url) {
      EXPECT_EQ(sender, view.get());
      asked.push_back(url);
      return allow(url);
    });
    view->setOnDidFinishLoading([this](WebView*, const std::string& url) { finished.push_back(url); });
    view->setOnDidFailLoading([this](WebView*, const std::string& url) { failed.push_back(url); });
    scene->addChild(view, 10000);
    kit.run(scene);
  }

  // Both values go into the query as they are, so the caller must percent-encode anything that
  // would break it, such as a space or a link with its own query.
  static std::string page(const std::string& title, const std::string& link = "") {
    return server->url("/web/page?title=" + title + (link.empty() ? "" : "&link=" + link));
  }

  // Plays frames until the load is over, whether it finished or failed; the tests check the lists
  // to see which.
  bool settled() {
    return kit::stepFramesUntil([this] { return !view->isLoading(); });
  }

  static kit::MakerServer* server;
  // Declared before the view, so the fixture gives up its handle to the view before the kit is
  // destroyed.
  kit::Kit kit;
  RefPtr<WebView> view;
  std::function<bool(const std::string&)> allow = [](const std::string&) { return true; };
  std::vector<std::string> asked;
  std::vector<std::string> finished;
  std::vector<std::string> failed;
};

kit::MakerServer* WebViewTest::server = nullptr;

TEST_F(WebViewTest, LoadAsksFirstThenFinishesWithTheTitleAndFirstLink) {
  // The link's question mark and equals sign are encoded so that they stay part of the link value.
  // The page then holds a relative link, which the view reports as a full address.
  const std::string url = page("Ad%201", "/web/page%3Ftitle%3DNext");
  view->loadURL(url);
  EXPECT_TRUE(view->isLoading());
  // The address is the new one as soon as the load starts, before any reply.
  EXPECT_EQ(view->getURL(), url);
  ASSERT_TRUE(settled());

  EXPECT_EQ(asked, std::vector<std::string>{url});
  EXPECT_EQ(finished, std::vector<std::string>{url});
  EXPECT_TRUE(failed.empty());
  EXPECT_EQ(view->getPageTitle(), "Ad 1");
  EXPECT_EQ(view->getFirstLink(), server->url("/web/page?title=Next"));
}

// A house ad's page carries a picture: the view shows it under the title bar, as large as the page's height
// lets it, at the view's centre across.
TEST_F(WebViewTest, AnAdPageShowsItsPictureFittedUnderTheTitleBar) {
  view->loadURL(server->url("/ad/ios/mirelo4/ad1_android.php"));
  // The picture needs a request of its own after the page, so the test waits for the child node
  // rather than for the end of the page load.
  ASSERT_TRUE(kit::stepFramesUntil([this] { return view->getChildrenCount() == 1; })) << "no picture came";
  EXPECT_EQ(view->getPageTitle(), "House ad 1");
  const engine::Node* picture = view->getChildren().front().get();
  EXPECT_EQ(picture->getName(), "webView.picture");
  const float pageHeight = 100 - engine::WebViewFrameCommand::kTitleBarHeight;
  EXPECT_FLOAT_EQ(picture->getContentSize().height * picture->getScaleY(), pageHeight);
  EXPECT_LE(picture->getContentSize().width * picture->getScaleX(), 300.0f);
  // Positions are in the view's own space: half of 300 across, and the middle of the height left
  // under the title bar.
  EXPECT_EQ(picture->getPosition(), engine::Vec2(150, pageHeight / 2));

  // The next page drops the picture of the last.
  view->loadURL(page("Plain"));
  ASSERT_TRUE(settled());
  EXPECT_EQ(view->getChildrenCount(), 0u);
}

TEST_F(WebViewTest, RefusedNavigationLoadsNothing) {
  view->loadURL(page("First"));
  ASSERT_TRUE(settled());
  // From here on navigations are refused. The second load must leave the first page's address in
  // place, with no request sent, so asked grows to two while finished stays at one.
  allow = [](const std::string&) { return false; };
  view->loadURL(page("Second"));

  EXPECT_FALSE(view->isLoading());
  EXPECT_EQ(view->getURL(), page("First"));
  EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(WebViewTest, FailedLoadKeepsThePageAndReloadTriesTheFailedAddressAgain) {
  kit::ClosedPort closed;
  const std::string unreachable = closed.baseUrl() + "/web/page";
  // Two ways to fail: a reply with an error status, and a port that gives no reply at all.
  for (const std::string& broken : {server->url("/test/status?code=500"), unreachable}) {
    SCOPED_TRACE(broken);
    view->loadURL(page("Shown"));
    ASSERT_TRUE(settled());
    // Drops what the previous round left, so the two entries counted at the end are this round's
    // load and its reload.
    failed.clear();
    view->loadURL(broken);
    ASSERT_TRUE(settled());
    EXPECT_EQ(failed, std::vector<std::string>{broken});
    EXPECT_EQ(view->getPageTitle(), "Shown");

    asked.clear();
    // Reloading goes for the address that failed, not for the page still shown. It asks for leave
    // again and fails again.
    view->reload();
    ASSERT_TRUE(settled());
    EXPECT_EQ(asked, std::vector<std::string>{broken});
    EXPECT_EQ(failed.size(), 2u);
  }
}

TEST_F(WebViewTest, FollowingALinkAsksLikeAnyNavigation) {
  // "localhost" is another host than the page's 127.0.0.1, yet still this machine.
  const std::string outside = "http://localhost:" + std::to_string(server->port()) + "/web/page?title=Outside";
  view->loadURL(page("Home", engine::percentEncode(outside)));
  ASSERT_TRUE(settled());
  // Allows the page's own host and refuses the rest. An address that cannot be parsed is refused
  // too, because the parse result is tested first.
  allow = [](const std::string& url) {
    auto parsed = engine::Url::parse(url);
    return parsed && parsed->belongsTo("127.0.0.1");
  };

  // True means that there was a link to follow, not that it was loaded: the callback refused it,
  // so nothing is loading and the old page stays.
  EXPECT_TRUE(view->followFirstLink());
  EXPECT_EQ(asked.back(), outside);
  EXPECT_FALSE(view->isLoading());
  EXPECT_EQ(view->getPageTitle(), "Home");

  allow = [](const std::string&) { return true; };
  // A tap on the view follows the first link as well, and this time it is allowed. The page it
  // leads to has no link, so following from there gives false.
  kit.tap(view.get());
  ASSERT_TRUE(settled());
  EXPECT_EQ(view->getPageTitle(), "Outside");
  EXPECT_FALSE(view->followFirstLink());
}

TEST_F(WebViewTest, NewNavigationReplacesTheLoadInProgress) {
  // Replaced at once by the next line. The dropped load must end in neither callback, so the
  // failed list stays empty too.
  view->loadURL(server->url("/test/slow?ms=300"));
  view->loadURL(page("Later"));
  ASSERT_TRUE(settled());
  // Well past the slow reply, which must never be reported.
  view->loadURL(server->url("/test/slow?ms=400"));
  ASSERT_TRUE(settled());
  EXPECT_EQ(finished, (std::vector<std::string>{page("Later"), server->url("/test/slow?ms=400")}));
  EXPECT_TRUE(failed.empty());
}

TEST_F(WebViewTest, ViewReleasedWhileLoadingHearsNothing) {
  view->loadURL(server->url("/test/slow?ms=100"));
  // The scene and the fixture each hold a reference. Both have to go for the view to be released
  // while its request is still running.
  view->removeFromParent();
  view.reset();
  ASSERT_TRUE(kit::stepFramesUntilIdle());
  EXPECT_TRUE(finished.empty());
  EXPECT_TRUE(failed.empty());
}

TEST_F(WebViewTest, CallbackMayReleaseTheView) {
  view->setOnDidFinishLoading([this](WebView* sender, const std::string&) {
    sender->evaluateJS("javascript:(function() { document.body.style.zoom = 1; })()");
    // The scene's reference and then the fixture's are dropped inside the view's own callback, so
    // the view must survive until the callback returns. The sender is not touched after this.
    sender->removeFromParent();
    view.reset();
  });
  view->loadURL(page("Gone"));
  // Waits on the handle itself, since settled() would call through a view that is gone.
  ASSERT_TRUE(kit::stepFramesUntil([this] { return view == nullptr; }));
}

TEST_F(WebViewTest, DrawsItsFrameWhereItSitsWithThePageTitle) {
  kit::RecordingRenderer& draws = kit.recordDraws();
  view->loadURL(page("Framed"));
  ASSERT_TRUE(settled());
  view->evaluateJS("first();");
  view->evaluateJS("second();");
  kit.step();

  const auto frames = draws.lastOfKind<engine::WebViewFrameCommand>();
  ASSERT_EQ(frames.size(), 1u);
  // The position less half the size: 320 - 150 = 170 and 480 - 50 = 430.
  EXPECT_EQ(frames[0].worldRect, engine::Rect(170, 430, 300, 100));
  EXPECT_EQ(frames[0].title, "Framed");
  EXPECT_EQ(frames[0].url, page("Framed"));
  EXPECT_EQ(view->getEvaluatedScripts(), (std::vector<std::string>{"first();", "second();"}));

  // A hidden view must add no frame command to the next frame.
  view->setVisible(false);
  kit.step();
  EXPECT_TRUE(draws.lastOfKind<engine::WebViewFrameCommand>().empty());
}

}  // namespace
