/*
 * Checks which banner calls reach the device side when screens and overlays show and hide banners
 * through the ads manager. The kit records every ad call as text, and the tests compare those
 * texts. The first test runs a table of steps in order on one manager, each step building on the
 * state left by the one before. The second creates banners on two networks and checks that later
 * calls go to the right one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "tests/kit/GameKit.h"

namespace {

// The banner calls the device side received since the last look.
class BannerCalls {
 public:
  // The first look is thrown away, so calls made during the start-up don't count towards the first
  // step.
  explicit BannerCalls(const kit::GameKit& kit) : kit_(kit) { next(); }

  std::vector<std::string> next() {
    std::vector<std::string> calls;
    const std::vector<std::string> all = kit_.adCalls();
    for (size_t i = seen_; i < all.size(); ++i) {
      // The parenthesis matters: it matches calls whose name ends in Banner, such as
      // showAdGenerationBanner(0).
      if (all[i].find("Banner(") != std::string::npos) calls.push_back(all[i]);
    }
    seen_ = all.size();
    return calls;
  }

 private:
  const kit::GameKit& kit_;
  size_t seen_ = 0;
};

// calls is the exact list the step must cause; meantToBeUp tells whether a showBanner(false) right
// after it must bring the banner back.
struct BannerStep {
  const char* what;
  std::function<void(AdsManager&)> run;
  std::vector<std::string> calls;
  bool meantToBeUp;
};

// The start-up made AdGeneration banner 0 (a Japanese device); each step is checked against the calls it
// caused and what the banner is then meant to do.
TEST(AdsBannerTest, TemporaryFormsKeepWhatTheScreensWant) {
  kit::GameKit kit;
  BannerCalls calls(kit);
  AdsManager& ads = *AdsManager::getInstance();
  // The argument's type matters here: false and true select the forms for all banners, a number
  // the form for one id, so showBanner(false) and showBanner(0) differ.
  const std::vector<BannerStep> steps{
      {"a fresh banner is not brought back", [](AdsManager& a) { a.showBanner(false); }, {}, false},
      {"a screen shows it by id", [](AdsManager& a) { a.showBanner(0); }, {"showAdGenerationBanner(0)"}, true},
      {"an overlay takes it off", [](AdsManager& a) { a.hideBanner(false); }, {"hideAdGenerationBanner(0)"}, true},
      {"the overlay brings it back", [](AdsManager& a) { a.showBanner(false); }, {"showAdGenerationBanner(0)"}, true},
      {"a screen hides it", [](AdsManager& a) { a.hideBanner(true); }, {"hideAdGenerationBanner(0)"}, false},
      {"an overlay does not bring back a banner down", [](AdsManager& a) { a.showBanner(false); }, {}, false},
      {"every hide reaches the device side",
       [](AdsManager& a) { a.hideBanner(false); },
       {"hideAdGenerationBanner(0)"},
       false},
      {"an unknown id does nothing",
       [](AdsManager& a) {
         a.hideBanner(7);
         a.showBanner(7);
       },
       {},
       false},
      {"a screen shows every banner", [](AdsManager& a) { a.showBanner(true); }, {"showAdGenerationBanner(0)"}, true},
      {"a screen hides it by id", [](AdsManager& a) { a.hideBanner(0); }, {"hideAdGenerationBanner(0)"}, false},
  };
  for (const BannerStep& step : steps) {
    SCOPED_TRACE(step.what);
    step.run(ads);
    EXPECT_EQ(calls.next(), step.calls);
    // The wish for a banner is not read directly but probed with a temporary show. The probe acts
    // on the banner too: after the overlay has taken it off, the probe already shows it, and the
    // next step still expects a show call of its own.
    ads.showBanner(false);
    const bool broughtBack = !calls.next().empty();
    EXPECT_EQ(broughtBack, step.meantToBeUp);
  }
}

TEST(AdsBannerTest, EachNetworkCreatesItsBannerWithTheGeometryGiven) {
  kit::GameKit kit;
  AdsManager& ads = *AdsManager::getInstance();
  ads.createBannerAdmob(3, "unit", 1, 2, 3, 4, 5, 6, 7, 8, true);
  ads.createBannerAdGeneration(4, "spot", 1.5f, 2, 3, 4, 5, 6, 7, 8, false);
  ads.showBanner(3);
  ads.showBanner(4);
  ads.hideBanner(3);
  const std::vector<std::string> all = kit.adCalls();
  // Only the last five calls belong to this test; the start-up's own calls come before them.
  const std::vector<std::string> last(all.end() - 5, all.end());
  EXPECT_EQ(last, (std::vector<std::string>{R"(createAdmobBanner(3, "unit", 1, 2, 3, 4, 5, 6, 7, 8, true))",
                                            R"(createAdGenerationBanner(4, "spot", 1.5, 2, 3, 4, 5, 6, 7, 8, false))",
                                            "showAdmobBanner(3)", "showAdGenerationBanner(4)", "hideAdmobBanner(3)"}));
}

}  // namespace
