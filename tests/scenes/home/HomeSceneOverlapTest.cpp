// The home screen, the sibling games' pop-up and the cross promotion over it, in each language and on a short
// (3:2) and a tall (9:16) phone, against the maker-server emulator so the web-view ads show their pages: no
// shown label lies under a shown button, no web-view ad over either, no button over another.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/base/Size.h"
#include "engine/platform/FileUtils.h"
#include "frame/Game.h"
#include "scenes/home/HomeScene.h"
#include "services/DataManager.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/MakerServerSuite.h"
#include "tests/kit/OverlapScreens.h"
#include "tests/kit/Overlaps.h"
#include "tests/kit/SplashSheetsLoaded.h"

namespace {

// Nothing on the home screen is drawn over a button on purpose.
const std::vector<kit::AllowedOverlap> kAllowed = {};

class HomeSceneOverlap : public kit::MakerServerSuite<testing::TestWithParam<kit::OverlapScreen>> {
 protected:
  HomeScene& open() {
    kit::GameKit::Options options;
    options.language = GetParam().language;
    options.framePixels = engine::Size(640, GetParam().height);
    options.makerServer = server->baseUrl();
    options.startGame = false;
    kit_.reset();  // one game at a time: the old one's shut-down would pull the new one's folders away
    kit_ = std::make_unique<kit::GameKit>(options);
    engine::FileUtils::getInstance()->addSearchPath("artworks");
    // The second start, the first on which the cross promotion may show.
    DataManager::getInstance()->saveData("KEY_ADS_CROSSPROMOTION_LC", 1, true);
    Game::getInstance();
    kit::loadSplashSheets();
    kit_->run(HomeScene::scene());
    EXPECT_TRUE(kit::stepFramesUntilIdle());
    kit_->advance(0.5);
    return kit_->screen<HomeScene>();
  }

  std::unique_ptr<kit::GameKit> kit_;
};

struct State {
  const char* name;
  std::function<void(kit::GameKit&, const std::string& promotionList)> reach;
};

const std::vector<State> kStates = {
    {"home screen", [](kit::GameKit&, const std::string&) {}},
    {"sibling games' pop-up",
     [](kit::GameKit& kit, const std::string&) {
       kit.tapNamed("pr");
       kit.advance(0.5);
       ASSERT_TRUE(kit.runningScreen<HomeScene>()->isPopupShown());
     }},
    {"cross promotion",
     [](kit::GameKit& kit, const std::string& promotionList) {
       AdsManager* ads = AdsManager::getInstance();
       ads->setHasDialogAds(true);
       ads->createCrossPromotionAd(promotionList);
       ASSERT_TRUE(kit::stepFramesUntilIdle());
       kit.advance(0.5);
       ASSERT_NE(kit.findByName("crossPromotion.close"), nullptr);
     }},
};

TEST_P(HomeSceneOverlap, ShownLabelsAndButtonsStayClearOfEachOther) {
  for (const State& state : kStates) {
    open();
    state.reach(*kit_, server->url("/ad/top/banner.php"));
    for (const std::string& overlap : kit::overlapsShown(kAllowed)) ADD_FAILURE() << state.name << ": " << overlap;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeSceneOverlap,
                         kit::overlapScreens(), kit::overlapScreenName);

}  // namespace
