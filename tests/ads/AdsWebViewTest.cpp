/*
 * Checks the web-view ads, the icon strip and the click ad against pages served by a local
 * emulator. The fixture starts a game pointed at that server and waits for the first pages before
 * a test body runs. Tests then either show and hide ads through the manager and inspect the
 * engine's views, or call the navigation callbacks directly and look at the verdict, the links
 * opened in the browser and the mark left for the next pause. Reload waits are passed by advancing
 * the kit's time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/WebViewAdsCallbacks.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WebView.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/MakerServerSuite.h"

namespace {

constexpr char kOutside[] = "https://sponsor.example.org/offer";
constexpr char kFirstAdPath[] = "/ad/ios/mirelo4/ad1_android.php";

// A Japanese device whose maker servers are the loopback emulator, so the three web-view ads load real pages.
class AdsWebViewTest : public kit::MakerServerSuite<> {
 protected:
  void SetUp() override {
    kit::GameKit::Options options;
    // Has to be set before the kit is built, because the options are handed over in its
    // constructor.
    options.makerServer = server->baseUrl();
    kit_ = std::make_unique<kit::GameKit>(options);
    kit_->run(engine::Scene::create());
    ads_ = AdsManager::getInstance();
    // Later counts rely on this first load being finished, for example on exactly two recorded
    // scripts for ad 0. A fatal failure here skips the test body but still runs TearDown.
    ASSERT_TRUE(kit::stepFramesUntil([this] { return pageTitle(0) == "House ad 1" && pageTitle(2) == "House ad 3"; }))
        << "the web-view ads did not load from the maker-server emulator";
  }
  void TearDown() override {
    // Runs even after a test body stopped early at an ASSERT, so a fault set there does not stay
    // on the emulator.
    server->setFault(kFirstAdPath, "none");
    kit_.reset();
  }

  // The id must name an existing ad, because the result of the lookup is used at once.
  engine::WebView* view(int id) const { return ads_->findWebViewAds(id)->getView(); }
  std::string pageTitle(int id) const { return view(id)->getPageTitle(); }

  std::string lastOpenedLink() const {
    const std::vector<std::string> links = kit_->openedLinks();
    return links.empty() ? "" : links.back();
  }

  // Whether the next trip to the background counts as caused by an ad.
  bool nextStayIsTheAds() {
    // resume() clears the mark, so asking also uses it up: a second call without a new ad action
    // in between gives false.
    ads_->pause();
    const bool adsOwn = ads_->isInterstitialPaused();
    ads_->resume();
    return adsOwn;
  }

  std::unique_ptr<kit::GameKit> kit_;
  AdsManager* ads_ = nullptr;
};

TEST_F(AdsWebViewTest, PermanentFormsMoveTheAdTemporaryFormsOnlyDimIt) {
  engine::Scene* scene = kit_->scene();
  engine::WebView* first = view(0);
  // Two states are kept apart here. isWebViewAdsVisible() tells whether the ad is wanted, while
  // the view's own visibility and parent tell what is really on the screen.
  EXPECT_FALSE(ads_->isWebViewAdsVisible(0));
  EXPECT_EQ(first->getParent(), nullptr);

  ads_->showWebViewAds(scene, 0);
  EXPECT_TRUE(ads_->isWebViewAdsVisible(0));
  EXPECT_EQ(first->getParent(), scene);
  EXPECT_EQ(first->getLocalZOrder(), 10000);
  EXPECT_TRUE(first->isVisible());

  // The argument's type picks the overload: a bool addresses the ads as a group and says whether
  // the change is permanent, an int names one ad. Writing 0 instead of false would detach ad 0
  // rather than only dim it.
  ads_->hideWebViewAds(false);
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(first->getParent(), scene);
  EXPECT_TRUE(ads_->isWebViewAdsVisible(0));
  ads_->showWebViewAds(nullptr, false);
  EXPECT_TRUE(first->isVisible());

  ads_->hideWebViewAds(0);
  EXPECT_FALSE(ads_->isWebViewAdsVisible(0));
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_FALSE(first->isVisible());

  // Without a node every ad is meant to be up, yet none is on a screen.
  ads_->showWebViewAds(nullptr, true);
  for (int id : {0, 1, 2}) {
    EXPECT_TRUE(ads_->isWebViewAdsVisible(id));
    EXPECT_EQ(view(id)->getParent(), nullptr);
  }
  ads_->hideWebViewAds(true);
  for (int id : {0, 1, 2}) {
    EXPECT_FALSE(ads_->isWebViewAdsVisible(id));
  }

  // An id that belongs to no ad is ignored by show and hide and reported as not visible.
  ads_->showWebViewAds(scene, 9);
  ads_->hideWebViewAds(9);
  EXPECT_FALSE(ads_->isWebViewAdsVisible(9));
}

TEST_F(AdsWebViewTest, ALoadedPageIsZoomedToTheViewAndShownIfWanted) {
  // Each successful load evaluates two scripts, so their number also tells how many loads went
  // well. The zoom works out as 2 divided by the device pixel ratio: at a ratio of 3 it is 296 /
  // 444, about 0.67.
  const std::vector<std::string>& scripts = view(0)->getEvaluatedScripts();
  ASSERT_EQ(scripts.size(), 2u);
  // 296 design units wide on a 640-unit window drawn 640 pixels wide.
  EXPECT_EQ(scripts[0],
            "javascript:(function() { document.body.style.zoom = (296.000000 / (296.000000 * "
            "(window.devicePixelRatio / 2))); })()");
  // Cancelling touchmove keeps a drag on the ad from scrolling the page inside it.
  EXPECT_EQ(scripts[1],
            "javascript:(function() { $('body').bind('touchmove', function(e) { e.preventDefault() }) })()");
  EXPECT_FALSE(view(0)->isVisible()) << "an ad no screen asked for came up";

  // Meant to be up but on no screen: the next load makes the detached view visible, to no effect.
  ads_->showWebViewAds(nullptr, 0);
  // Hidden by hand first, so a visible view afterwards must come from the reload.
  view(0)->setVisible(false);
  view(0)->reload();
  ASSERT_TRUE(kit::stepFramesUntil([this] { return view(0)->getEvaluatedScripts().size() == 4; }));
  EXPECT_TRUE(view(0)->isVisible());
  EXPECT_EQ(view(0)->getParent(), nullptr);
}

TEST_F(AdsWebViewTest, OnlyTheMakersAndTheAdNetworksHostsLoadInside) {
  // The last two rows put the maker's host in the query and at the front of a longer host name.
  // The check therefore has to compare the host itself or its parent domain, not search the
  // address for a piece of text.
  struct Navigation {
    std::string what;
    std::string url;
    bool loadsInside;
  };
  const std::vector<Navigation> navigations{
      {"the maker's page", server->url("/ad/house/page.php"), true},
      {"an i-mobile host", "https://spad.imobile.example.net/ad?id=1", true},
      {"a subdomain of an i-mobile host", "https://img.imobile.example.net/banner.png", true},
      {"an outside site", kOutside, false},
      {"the maker's host only in the query", std::string(kOutside) + "?back=" + server->baseUrl(), false},
      {"the maker's host as a longer name", "https://127.0.0.1.sponsor.example.org/", false},
  };
  for (const Navigation& navigation : navigations) {
    SCOPED_TRACE(navigation.what);
    // Opened links pile up over the loop, so each row compares with the count taken before its own
    // call.
    const size_t linksBefore = kit_->openedLinks().size();
    EXPECT_EQ(webViewAdsShouldStartLoadWithRequest(view(0), navigation.url), navigation.loadsInside);
    if (navigation.loadsInside) {
      EXPECT_EQ(kit_->openedLinks().size(), linksBefore);
      EXPECT_FALSE(nextStayIsTheAds());
    } else {
      EXPECT_EQ(lastOpenedLink(), navigation.url);
      EXPECT_TRUE(nextStayIsTheAds()) << "the browser trip was not counted as the ads'";
    }
  }
}

TEST_F(AdsWebViewTest, ATappedOutsideLinkOpensTheBrowserAndTheAdStaysOnItsPage) {
  ads_->showWebViewAds(kit_->scene(), 0);
  const std::string page = view(0)->getURL();
  ASSERT_TRUE(view(0)->followFirstLink());
  kit_->advance(0.5);
  EXPECT_EQ(lastOpenedLink(), kOutside);
  // The refused navigation leaves the view where it was; only the browser gets the new address.
  EXPECT_EQ(view(0)->getURL(), page);
  EXPECT_EQ(pageTitle(0), "House ad 1");
  EXPECT_TRUE(nextStayIsTheAds());
}

TEST_F(AdsWebViewTest, ANavigationWhilePausedIsRefusedAndThePageReloadsThirtySecondsLater) {
  ads_->showWebViewAds(kit_->scene(), 0);
  const std::string page = view(0)->getURL();
  ads_->pause();
  // This address would load inside at other times, so it is the pause that refuses it. No link is
  // opened for it either.
  view(0)->loadURL(server->url("/ad/house/page.php"));
  EXPECT_FALSE(view(0)->isLoading());
  EXPECT_EQ(view(0)->getURL(), page);
  EXPECT_TRUE(kit_->openedLinks().empty());
  ads_->resume();

  // No time is advanced between the refusal and this point, so 29.5 s falls just short of the wait
  // and one more second reaches 30.5 s. The script count then goes from 2 to 4.
  kit_->advance(29.5);
  EXPECT_EQ(view(0)->getEvaluatedScripts().size(), 2u) << "reloaded before 30 s";
  kit_->advance(1.0);
  ASSERT_TRUE(kit::stepFramesUntil([this] { return view(0)->getEvaluatedScripts().size() == 4; }))
      << "no reload 30 s after the refused navigation";
  // What comes back is the ad's own page, not the one that was refused.
  EXPECT_EQ(view(0)->getURL(), page);
}

TEST_F(AdsWebViewTest, AFailedMakersPageHidesAndIsRetriedEveryThirtySecondsUntilItLoads) {
  ads_->showWebViewAds(kit_->scene(), 0);
  ASSERT_TRUE(view(0)->isVisible());
  server->setFault(kFirstAdPath, "500");
  view(0)->reload();
  ASSERT_TRUE(kit::stepFramesUntil([this] { return !view(0)->isLoading(); }));
  EXPECT_FALSE(view(0)->isVisible());

  // Long enough for one retry with the fault still set, so the load fails again and the view must
  // stay hidden.
  kit_->advance(30.5);
  ASSERT_TRUE(kit::stepFramesUntil([this] { return !view(0)->isLoading(); }));
  EXPECT_FALSE(view(0)->isVisible()) << "still failing, yet shown";

  server->setFault(kFirstAdPath, "none");
  // A failed retry arranges the next one, and that one finds the fault gone.
  kit_->advance(30.0);
  ASSERT_TRUE(kit::stepFramesUntil([this] { return view(0)->isVisible(); })) << "not back after a good reload";
  // Two scripts come from the load in SetUp and two from the good retry; the failed loads
  // evaluated none.
  EXPECT_EQ(view(0)->getEvaluatedScripts().size(), 4u);
}

TEST_F(AdsWebViewTest, AnAdHiddenByItsScreenDuringRetriesStaysHidden) {
  ads_->showWebViewAds(kit_->scene(), 0);
  server->setFault(kFirstAdPath, "500");
  view(0)->reload();
  ASSERT_TRUE(kit::stepFramesUntil([this] { return !view(0)->isLoading(); }));
  // Taking the ad down while its page is failing must outlast the retries, although a good load
  // shows an ad that is still wanted.
  ads_->hideWebViewAds(0);
  server->setFault(kFirstAdPath, "none");
  kit_->advance(31.0);
  // The result is not asserted: the view has to stay hidden whether or not a reload took place.
  kit::stepFramesUntil([this] { return !view(0)->isLoading(); });
  EXPECT_FALSE(view(0)->isVisible());
  EXPECT_FALSE(ads_->isWebViewAdsVisible(0));
}

TEST_F(AdsWebViewTest, TheIconStripHangsFromTheEdgeItIsGivenAndComesOffWhole) {
  engine::WebView* icon = ads_->getIconView();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->getURL(), server->url("/ad/android/house_top/?pn=com.lorvane.mirelo4&l=ja"));
  EXPECT_FALSE(icon->isFocusEnabled());
  EXPECT_EQ(icon->getContentSize(), engine::Size(640, 100));
  EXPECT_EQ(ads_->getMoreAppView()->getURL(), server->url("/app/apps2.php?l=ja&os=android&pn=com.lorvane.mirelo4"));

  // The anchor decides which edge of the 640 by 100 strip sits on the position. On a screen 960
  // units high, Top covers y 860 to 960 and Bottom covers y 0 to 100.
  struct Placement {
    Gravity gravity;
    engine::Vec2 anchor;
    engine::Vec2 position;
  };
  for (const Placement& placement :
       {Placement{Gravity::Top, {0.5f, 1.0f}, {320, 960}}, Placement{Gravity::Bottom, {0.5f, 0.0f}, {320, 0}}}) {
    SCOPED_TRACE(static_cast<int>(placement.gravity));
    // The second edge is given without hiding the strip first, so the manager has to move it
    // rather than add it again. The child count after the loop checks this.
    ads_->showWebViewIcon(kit_->scene(), placement.gravity);
    EXPECT_TRUE(ads_->isIconVisible());
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->getParent(), kit_->scene());
    EXPECT_EQ(icon->getLocalZOrder(), 10000);
    EXPECT_EQ(icon->getAnchorPoint(), placement.anchor);
    EXPECT_EQ(icon->getPosition(), placement.position);
  }
  EXPECT_EQ(kit_->scene()->getChildrenCount(), 1u) << "showing the strip again left a second copy";

  ads_->hideWebViewIcon();
  EXPECT_FALSE(ads_->isIconVisible());
  EXPECT_FALSE(icon->isVisible());
  EXPECT_EQ(icon->getParent(), nullptr);
}

TEST_F(AdsWebViewTest, TheIconStripLoadsOnlyTheMakersPagesAndRefusesWhilePausedWithoutReload) {
  engine::WebView* icon = ads_->getIconView();
  EXPECT_TRUE(webViewIconShouldStartLoadWithRequest(icon, server->url("/ad/house/page.php")));
  // The web-view ads let this host load inside, but the strip sends it to the browser.
  EXPECT_FALSE(webViewIconShouldStartLoadWithRequest(icon, "https://spad.imobile.example.net/ad"));
  EXPECT_EQ(lastOpenedLink(), "https://spad.imobile.example.net/ad");
  EXPECT_TRUE(nextStayIsTheAds());

  ads_->showWebViewIcon(kit_->scene(), Gravity::Top);
  ads_->pause();
  const size_t linksBefore = kit_->openedLinks().size();
  // While paused, both kinds of address are refused and neither is opened. The web-view ads would
  // reload after 30 s, whereas the strip must have no action running.
  EXPECT_FALSE(webViewIconShouldStartLoadWithRequest(icon, server->url("/ad/house/page.php")));
  EXPECT_FALSE(webViewIconShouldStartLoadWithRequest(icon, kOutside));
  EXPECT_EQ(kit_->openedLinks().size(), linksBefore);
  EXPECT_EQ(icon->getNumberOfRunningActions(), 0u) << "the strip scheduled a reload";
  ads_->resume();
}

// Appends one word per callback, so a repeated or wrong outcome for an address shows up in the
// text.
class CountingClickListener : public AdsClickListener {
 public:
  void onAdsClickOK() override { outcomes += "OK "; }
  void onAdsClickNG() override { outcomes += "NG "; }
  std::string outcomes;
};

TEST_F(AdsWebViewTest, ClickAdMarkersDecideTheOutcomeInTheirOrder) {
  CountingClickListener listener;
  ads_->setAdsClickListener(&listener);
  // The rows pin down the order of the checks: "_OK" comes before "_NG", and "_NG" before
  // "click-reward". So a_OK_NG counts as OK, and click-reward_NG as NG instead of loading inside.
  // Without a pending reward "_OK" neither loads nor reports anything, while "_NG" is reported
  // either way.
  struct Marker {
    const char* url;
    bool rewardPending;
    bool loadsInside;
    const char* outcome;
    bool openedOutside;
  };
  for (const Marker& marker : {Marker{"https://ads.example.org/done_OK", false, false, "", false},
                               Marker{"https://ads.example.org/done_OK", true, false, "OK ", false},
                               Marker{"https://ads.example.org/a_OK_NG", true, false, "OK ", false},
                               Marker{"https://ads.example.org/click-reward_NG", true, false, "NG ", false},
                               Marker{"https://ads.example.org/_NG", false, false, "NG ", false},
                               Marker{"https://ads.example.org/click-reward/step2", true, true, "", false},
                               Marker{"https://advertiser.example.org/", true, false, "", true}}) {
    SCOPED_TRACE(marker.url);
    listener.outcomes.clear();
    ads_->setClickAdReward(marker.rewardPending);
    const size_t linksBefore = kit_->openedLinks().size();
    // No view is passed, as the verdict rests on the address and the reward flag.
    EXPECT_EQ(clickAdsShouldStartLoadWithRequest(nullptr, marker.url), marker.loadsInside);
    EXPECT_EQ(listener.outcomes, marker.outcome);
    // An outcome uses the reward up, so a repeated "_OK" address would report nothing.
    if (*marker.outcome) {
      EXPECT_FALSE(ads_->getClickAdReward());
    }
    EXPECT_EQ(kit_->openedLinks().size(), linksBefore + (marker.openedOutside ? 1 : 0));
    if (marker.openedOutside) {
      EXPECT_TRUE(nextStayIsTheAds());
    }
  }
  ads_->setAdsClickListener(nullptr);
}

TEST_F(AdsWebViewTest, AnOpenClickAdPutsTheOtherAdsAwayUntilItCloses) {
  CountingClickListener listener;
  ads_->setAdsClickListener(&listener);
  ads_->showBanner(0);
  ads_->showWebViewAds(kit_->scene(), 0);
  ads_->showWebViewIcon(kit_->scene(), Gravity::Top);
  // The page's own address must not hold a marker: its link comes percent-encoded.
  const std::string page = server->url("/web/page?title=click-reward&link=done%5FOK");
  ads_->createClickAd(5, page, {300, 200}, {320, 480});
  engine::WebView* click = ads_->findClickAd(5)->getView();
  ASSERT_TRUE(kit::stepFramesUntil([click] { return click->getPageTitle() == "click-reward"; }));
  // Calls made before this point, such as showing the banner, are left out of the comparison
  // below.
  const size_t callsBefore = kit_->adCalls().size();

  ads_->showClickAd(kit_->scene(), 5);
  // Repeating the show must change nothing: one hide call for the banner is expected from the two
  // together.
  ads_->showClickAd(kit_->scene(), 5);
  // Showing the ad arms the reward, and the link followed below spends it as an OK.
  EXPECT_TRUE(ads_->getClickAdReward());
  EXPECT_TRUE(ads_->findClickAd(5)->isVisible());
  EXPECT_EQ(click->getParent(), kit_->scene());
  EXPECT_FALSE(view(0)->isVisible());
  EXPECT_FALSE(ads_->getIconView()->isVisible());
  std::vector<std::string> calls = kit_->adCalls();
  EXPECT_EQ(std::vector<std::string>(calls.begin() + callsBefore, calls.end()),
            std::vector<std::string>{"hideAdGenerationBanner(0)"})
      << "the second showClickAd did something";

  ASSERT_TRUE(click->followFirstLink());
  EXPECT_EQ(listener.outcomes, "OK ");
  EXPECT_FALSE(ads_->getClickAdReward());

  // Closing detaches the click ad and loads its page afresh. It also brings back the web-view ad,
  // the icon strip and the banner that were put away when it opened.
  ads_->hideClickAd();
  EXPECT_FALSE(ads_->findClickAd(5)->isVisible());
  EXPECT_EQ(click->getParent(), nullptr);
  EXPECT_TRUE(click->isLoading()) << "the click ad's page was not loaded again";
  EXPECT_TRUE(view(0)->isVisible());
  EXPECT_TRUE(ads_->getIconView()->isVisible());
  EXPECT_EQ(kit_->adCalls().back(), "showAdGenerationBanner(0)");
  ads_->setAdsClickListener(nullptr);
}

}  // namespace
