/*
 * Runs the cross-promotion pop-up from the list request to the store page, against a local maker
 * server whose replies are steered by the query and by faults. Each test calls start() first,
 * which sets the launch count and brings up the manager and a scene; promote() then asks for the
 * list and waits for the outcome. The tests read the result from the scene tree, the opened links,
 * the recorded ad calls and the log. Two parameterised suites cover which entry is picked and how
 * a failing list request ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsCrossPromotion.h"
#include "ads/AdsManager.h"
#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WebView.h"
#include "frame/Game.h"
#include "services/DataManager.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/FaultyEndpoint.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/MakerServerSuite.h"
#include "tests/kit/Overlaps.h"

namespace {

constexpr char kListPath[] = "/ad/top/banner.php";
// Ends just before the app's digit; the tests append '1', '2' or '3'.
constexpr char kStorePage[] = "https://play.example.com/store/apps/details?id=com.lorvane.sibling";
// Longer than the pop-up's 0.3 s scale.
constexpr double kPopTime = 0.4;

// Checked straight after a call, before any frame is stepped, this tells whether the call queued a
// request at all.
bool idle() { return engine::HttpClient::getInstance()->pendingCount() == 0; }

// A Japanese device against the emulator, started at a chosen launch count, with the check-in's permission for
// dialog ads and a plain screen running.
class AdsCrossPromotionTest : public kit::MakerServerSuite<> {
 protected:
  // Clears the faults on both paths, so one set by a test cannot reach a later test on the same
  // server.
  void TearDown() override {
    for (const char* path : {kListPath, "/ad/top/picture/app1.png"}) {
      server->setFault(path, "none");
    }
  }

  // The game is not started by the kit, because the launch count has to be saved before the game
  // and the ads manager are made. Starting adds one to the saved count, hence launchCount - 1:
  // start(1) saves 0 and runs as launch 1.
  void start(int launchCount) {
    kit::GameKit::Options options;
    options.makerServer = server->baseUrl();
    options.startGame = false;
    kit_ = std::make_unique<kit::GameKit>(options);
    engine::FileUtils::getInstance()->addSearchPath("artworks");
    DataManager::getInstance()->saveData("KEY_ADS_CROSSPROMOTION_LC", launchCount - 1, true);
    Game::getInstance();
    ads_ = AdsManager::getInstance();
    ads_->setHasDialogAds(true);
    kit_->run(engine::Scene::create());
    // Lets the requests of the start finish, so that idle() and later waits concern the promotion
    // alone.
    ASSERT_TRUE(kit::stepFramesUntilIdle());
  }

  // Asks for the list with that query and waits until both downloads are over and the pop-up, if any, is up.
  void promote(const std::string& query = "") {
    ads_->createCrossPromotionAd(server->url(std::string(kListPath) + query));
    ASSERT_TRUE(kit::stepFramesUntilIdle());
    kit_->advance(kPopTime);
  }

  // Null both when there is no promotion and when the promotion has no pop-up; the failure tests
  // rely on this.
  engine::Node* container() const {
    AdsCrossPromotion* promotion = ads_->getCrossPromotion();
    return promotion ? promotion->getContainer() : nullptr;
  }
  // The container can outlive its pop-up: after closing it still exists but has no parent, so the
  // parent is what counts.
  bool popUpShown() const { return container() && container()->getParent() == kit_->scene(); }

  // Each matching line adds one, however often the text occurs in it.
  int logLinesWith(const std::string& part) const {
    int count = 0;
    for (const std::string& line : kit_->logLines()) count += line.find(part) != std::string::npos;
    return count;
  }

  std::unique_ptr<kit::GameKit> kit_;
  AdsManager* ads_ = nullptr;
};

TEST_F(AdsCrossPromotionTest, NothingIsAskedOnTheFirstStartOrWithoutTheCheckInsPermission) {
  start(0);
  ads_->createCrossPromotionAd(server->url(kListPath));
  EXPECT_TRUE(idle()) << "the first start asked for a promotion";

  // The relaunch raises the count from 0 to 1. That removes the first-start reason, so the missing
  // permission is the only one left to stop the request.
  kit_->relaunch();
  ads_ = AdsManager::getInstance();
  ASSERT_EQ(ads_->getCrossPromotionLaunchCount(), 1);
  ASSERT_TRUE(kit::stepFramesUntilIdle());
  ads_->setHasDialogAds(false);
  ads_->createCrossPromotionAd(server->url(kListPath));
  EXPECT_TRUE(idle()) << "asked without DIALOGAD in the check-in";
}

struct PickCase {
  const char* what;
  const char* apps;  // the entries the list holds
  int launchCount;
  char shown;  // the app whose store page a tap opens
};

class CrossPromotionPick : public AdsCrossPromotionTest, public testing::WithParamInterface<PickCase> {};

// The expected picks match entry (launch - 1) modulo the number of entries, counted from zero
// among those the list holds. For "123" on launch 5 that is 4 % 3 = 1, the second entry, App2.
TEST_P(CrossPromotionPick, TheLaunchCountPicksTheEntry) {
  start(GetParam().launchCount);
  promote(std::string("?apps=") + GetParam().apps);
  ASSERT_TRUE(popUpShown());
  kit_->tap(kit_->findByName("crossPromotion.app"));
  // Stops here when nothing was opened, as back() on an empty list is undefined.
  ASSERT_FALSE(kit_->openedLinks().empty());
  EXPECT_EQ(kit_->openedLinks().back(), kStorePage + std::string(1, GetParam().shown));
}

// The "13" rows show that the position counts and not the app's number: launch 3 gives 2 % 2 = 0,
// so App1, although App3 is in the list.
INSTANTIATE_TEST_SUITE_P(Cases, CrossPromotionPick,
                         testing::Values(PickCase{"three entries first launch", "123", 1, '1'},
                                         PickCase{"three entries third launch", "123", 3, '3'},
                                         PickCase{"three entries fifth launch", "123", 5, '2'},
                                         PickCase{"only App2 on the sixth launch", "2", 6, '2'},
                                         PickCase{"App1 and App3 on the third launch", "13", 3, '1'},
                                         PickCase{"App1 and App3 on the fourth launch", "13", 4, '3'}),
                         kit::CaseName());

TEST_F(AdsCrossPromotionTest, WhileThePopUpIsUpTheOtherAdsAreAwayAndAfterItTheHomeArrangementReturns) {
  start(1);
  ads_->showBanner(0);
  ads_->showWebViewAds(kit_->scene(), true);
  // Remembers how many ad calls came before the pop-up, so that the comparison below covers just
  // the later ones.
  const size_t callsBefore = kit_->adCalls().size();

  promote();
  ASSERT_TRUE(popUpShown());
  EXPECT_EQ(container()->getLocalZOrder(), 10000);
  EXPECT_FLOAT_EQ(container()->getScaleX(), 1.0f);
  EXPECT_EQ(container()->getPosition(), engine::Vec2(320, 480));
  EXPECT_TRUE(kit::dimsTheScreen(container())) << "the screen behind the pop-up is dimmed";
  for (int id : {0, 1, 2}) {
    EXPECT_FALSE(ads_->isWebViewAdsVisible(id));
    // Being invisible is not enough: the views must also have left the scene.
    EXPECT_EQ(ads_->findWebViewAds(id)->getView()->getParent(), nullptr);
  }
  engine::Node* close = kit_->findByName("crossPromotion.close");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->getPosition(), engine::Vec2(265, 520));

  kit_->tap(close);
  // The second tap comes while the pop-up is closing. The exact call list below, with a single
  // show, proves that the ads are not brought back twice.
  kit_->tap(close);
  kit_->advance(kPopTime);
  EXPECT_EQ(container()->getParent(), nullptr);
  EXPECT_FALSE(ads_->getCrossPromotion()->isShowing());
  EXPECT_TRUE(kit_->openedLinks().empty()) << "closing opened the store page";
  // One copy is kept so that both iterators below belong to the same vector.
  const std::vector<std::string> calls = kit_->adCalls();
  EXPECT_EQ(std::vector<std::string>(calls.begin() + callsBefore, calls.end()),
            (std::vector<std::string>{"hideAdGenerationBanner(0)", "showAdGenerationBanner(0)"}));
  // Views 0 and 2 return to the scene while view 1 stays hidden, so closing does not simply show
  // every view.
  for (int id : {0, 2}) {
    EXPECT_TRUE(ads_->isWebViewAdsVisible(id));
    EXPECT_EQ(ads_->findWebViewAds(id)->getView()->getParent(), kit_->scene());
  }
  EXPECT_FALSE(ads_->isWebViewAdsVisible(1));
}

TEST_F(AdsCrossPromotionTest, ATapOnTheAppClosesThePopUpAndOpensItsStorePageAsTheAdsTrip) {
  start(2);
  promote();
  ASSERT_TRUE(popUpShown());
  kit_->tap(kit_->findByName("crossPromotion.app"));
  kit_->advance(kPopTime);
  EXPECT_EQ(container()->getParent(), nullptr);
  ASSERT_EQ(kit_->openedLinks().size(), 1u);
  EXPECT_EQ(kit_->openedLinks().back(), kStorePage + std::string("2"));
  // Leaving for the store page must count as the ads' own trip, which the manager reports once the
  // game is paused.
  ads_->pause();
  EXPECT_TRUE(ads_->isInterstitialPaused());
  ads_->resume();
}

// With no link to open, the tap must still take the pop-up away.
TEST_F(AdsCrossPromotionTest, AnEntryWithoutStorePageStillPopsUpAndClosesOnATap) {
  start(1);
  promote("?url=none");
  ASSERT_TRUE(popUpShown());
  kit_->tap(kit_->findByName("crossPromotion.app"));
  kit_->advance(kPopTime);
  EXPECT_EQ(container()->getParent(), nullptr);
}

TEST_F(AdsCrossPromotionTest, ASecondReplyReplacesTheFirstPopUpAndItsAdsComeBackFirst) {
  start(1);
  ads_->showBanner(0);
  promote();
  ASSERT_TRUE(popUpShown());
  const size_t callsBefore = kit_->adCalls().size();
  // The new list holds App3 alone, so launch 1 picks it and the link opened at the end shows which
  // pop-up received the tap.
  promote("?apps=3");
  ASSERT_TRUE(popUpShown());
  const auto popUps = kit_->findAll([](const engine::Node& node) { return node.getName() == "crossPromotion.close"; });
  EXPECT_EQ(popUps.size(), 1u) << "the first pop-up is still on the screen";
  const std::vector<std::string> calls = kit_->adCalls();
  // The order matters: the first pop-up gives the banner back before the second hides it. The
  // other way round, the banner would end up showing over the new pop-up.
  EXPECT_EQ(std::vector<std::string>(calls.begin() + callsBefore, calls.end()),
            (std::vector<std::string>{"showAdGenerationBanner(0)", "hideAdGenerationBanner(0)"}));
  kit_->tap(kit_->findByName("crossPromotion.app"));
  EXPECT_EQ(kit_->openedLinks().back(), kStorePage + std::string("3"));
}

TEST_F(AdsCrossPromotionTest, TheManagerGoingWithThePopUpUpAsksNothingOfTheAds) {
  start(1);
  ads_->showBanner(0);
  promote();
  ASSERT_TRUE(popUpShown());
  const size_t callsBefore = kit_->adCalls().size();
  AdsManager::destroyInstance();
  // The pointer is cleared because the manager is gone; container() and popUpShown() go through it
  // and must not be used from here on.
  ads_ = nullptr;
  EXPECT_EQ(kit_->adCalls().size(), callsBefore) << "the pop-up talked to the manager as it was destroyed";
}

// The download succeeds but its bytes do not decode. Neither the picture nor the app button is
// made, which leaves the close button as the way out, and nothing is logged.
TEST_F(AdsCrossPromotionTest, BytesThatAreNoPictureStillPopUpWithTheBackgroundAndTheCloseButtonOnly) {
  start(1);
  promote("?img=broken");
  ASSERT_TRUE(popUpShown());
  EXPECT_EQ(kit_->findByName("crossPromotion.picture"), nullptr);
  EXPECT_EQ(kit_->findByName("crossPromotion.app"), nullptr);
  EXPECT_EQ(logLinesWith("crosspromotion"), 0);
  kit_->tap(kit_->findByName("crossPromotion.close"));
  kit_->advance(kPopTime);
  EXPECT_EQ(container()->getParent(), nullptr);
  EXPECT_TRUE(kit_->openedLinks().empty());
}

TEST_F(AdsCrossPromotionTest, AFailedPictureDownloadGivesNoPopUpWithoutAWord) {
  start(1);
  // Launch 1 picks App1, so this is the picture that gets asked for. The list itself still
  // arrives, which separates this case from the list faults below.
  server->setFault("/ad/top/picture/app1.png", "500");
  promote();
  EXPECT_EQ(container(), nullptr);
  EXPECT_EQ(logLinesWith("crosspromotion"), 0);
}

// The search paths are emptied after start(), since start() is what adds "artworks". Unlike a
// failed picture download, this leaves exactly one log line.
TEST_F(AdsCrossPromotionTest, WithoutItsBackgroundPictureThereIsNoPopUp) {
  start(1);
  // The background is found through the "artworks" search path.
  engine::FileUtils::getInstance()->setSearchPaths({});
  promote();
  EXPECT_EQ(container(), nullptr);
  EXPECT_EQ(logLinesWith("crosspromotion:"), 1);
}

struct ListFault {
  // Serves both as the case's name and as the kind of fault handed to the endpoint.
  const char* what;
  bool logged;  // only a request that got no reply at all says so
};

class CrossPromotionListFault : public AdsCrossPromotionTest, public testing::WithParamInterface<ListFault> {};

TEST_P(CrossPromotionListFault, EndsThePathSilently) {
  start(1);
  const std::string kind = GetParam().what;
  // An empty list is a good reply without entries, so the endpoint gets no fault and the query
  // "?apps=" empties the list.
  const bool emptyList = kind == "empty list";
  // Shortened to 300 ms so that this case need not wait out the default limit. The client is
  // shared, so the default is put back once the request is over.
  if (kind == "timeout") engine::HttpClient::getInstance()->setTotalTimeout(std::chrono::milliseconds(300));
  kit::FaultyEndpoint endpoint(emptyList ? "none" : kind, *server, {kListPath});
  ads_->createCrossPromotionAd(endpoint.baseUrl() + kListPath + (emptyList ? "?apps=" : ""));
  ASSERT_TRUE(kit::stepFramesUntilIdle());
  engine::HttpClient::getInstance()->setTotalTimeout(engine::HttpClient::kDefaultTotalTimeout);
  // A failed or empty list leaves no promotion object at all, whatever the kind of fault.
  EXPECT_EQ(ads_->getCrossPromotion(), nullptr);
  EXPECT_EQ(kit_->logged("fail crosspromotion"), GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CrossPromotionListFault,
                         testing::Values(ListFault{"refused", true}, ListFault{"timeout", true}, ListFault{"tls", true},
                                         ListFault{"500", false}, ListFault{"garbage", false},
                                         ListFault{"endless", false}, ListFault{"empty list", false}),
                         kit::CaseName());

}  // namespace
