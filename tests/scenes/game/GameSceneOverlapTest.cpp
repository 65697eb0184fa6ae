// Every state of the game screen, in each language and on a short (3:2) and a tall (9:16) phone: no shown
// label lies under a shown button, no web-view ad over either, no button over another, but where drawn so.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/scene/Label.h"
#include "engine/ui/HitTest.h"
#include "frame/Game.h"
#include "platform/desktop/AdCards.h"
#include "platform/desktop/DesktopCommonFunction.h"
#include "platform/desktop/DeviceOverlay.h"
#include "rules/FoodInfo.h"
#include "rules/Player.h"
#include "scenes/game/DeathLayer.h"
#include "tests/kit/OverlapScreens.h"
#include "tests/kit/Overlaps.h"
#include "tests/kit/OverlayTap.h"
#include "tests/kit/Readback.h"
#include "tests/scenes/game/GameSceneFixture.h"

namespace {

// A stored counter that the states with a video offer raise before the death.
constexpr const char* kMovieCountKey = "MOVIE_COUNT_KEY";

// Drawn over each other on purpose.
const std::vector<kit::AllowedOverlap> kAllowed = {
    {"taruPowerCount", "taruPower", "the count is drawn in the button's window"},
};

// reach() gets a screen that was just opened, one frame old, so each state plays the opening
// transition itself before it taps.
struct State {
  const char* name;
  std::function<void(GameSceneFixture&)> reach;
};

// Dies of the first meal, so the run has no safe meal to earn points with. The extra second comes
// on top of the death time eat() plays, 3 seconds in all.
void dieWithNothingEarned(GameSceneFixture& f) {
  f.finishTransition();
  f.eat(100);
  f.kit.advance(1.0);
}

// The offer needs both a raised counter and a run that earned something. So the first food is
// given 5 points and eaten at risk 0, and the next day's food kills.
void dieWithTheOffer(GameSceneFixture& f) {
  f.storeInt(kMovieCountKey, 5);
  f.finishTransition();
  // Must precede the meal, and applies to this day's food only: after the next day begins, food()
  // returns another day's.
  f.food().turupowerpoint = 5;
  f.eat(0);
  f.kit.tapNamed("nextDay");
  f.finishTransition();
  f.eat(100);
  f.kit.advance(1.0);
}

// The video played to its end and its card closed: the reward dialog stands alone on the death screen.
void watchTheVideo(GameSceneFixture& f) {
  dieWithTheOffer(f);
  f.kit.tapNamed("video");
  // The first tap opens the video dialog, and the button in it starts the video.
  f.kit.tapNamed("watch");
  f.kit.advance(6.0);
  // The video's card lies on the device overlay and is no node of the scene, so it can't be tapped
  // by name.
  kit::tapOnOverlay(*f.kit.device().overlay(), AdCards::kVideoClose);
  f.kit.advance(0.3);
  // A failed ASSERT leaves only this helper. The calling test goes on to its overlap check, with
  // the failure recorded.
  ASSERT_TRUE(kit::isShown(f.kit.named("rewardDialog")));
}

// The fifth death asks for a review.
void dieTheFifthTime(GameSceneFixture& f) {
  // Set before the death, which adds one: 4 becomes 5.
  f.kit.game().setDieCount(4);
  dieWithNothingEarned(f);
  ASSERT_TRUE(kit::isShown(f.kit.named("reviewDialog")));
}

const std::vector<State> kStates = {
    {"morning", [](GameSceneFixture& f) { f.finishTransition(); }},
    {"result",
     [](GameSceneFixture& f) {
       f.finishTransition();
       // The next-day button is left untapped, so the result stays on screen for the check.
       f.eat(0);
     }},
    {"death without the offer", dieWithNothingEarned},
    {"death with the offer", dieWithTheOffer},
    {"death with a ranking",
     [](GameSceneFixture& f) {
       dieWithNothingEarned(f);
       // Hands the rank to the death layer directly, so the state doesn't depend on a ranking
       // service answering.
       f.screen().getDeathLayer()->onGameCenterRankRetrieved("score_ranking", 1);
     }},
    {"taru power dialog",
     [](GameSceneFixture& f) {
       f.finishTransition();
       f.kit.tapNamed("taruPower");
       f.kit.advance(0.3);
     }},
    {"video dialog",
     [](GameSceneFixture& f) {
       dieWithTheOffer(f);
       f.kit.tapNamed("video");
       f.kit.advance(0.3);
     }},
    {"reward dialog", watchTheVideo},
    {"review dialog", dieTheFifthTime},
};

class GameSceneOverlap : public testing::TestWithParam<kit::OverlapScreen> {};

// Each state starts from a fixture of its own, so no dialog or death carries over into the next.
// ADD_FAILURE doesn't stop the loop, and one run lists the overlaps of all states.
TEST_P(GameSceneOverlap, ShownLabelsAndButtonsStayClearOfEachOther) {
  for (const State& state : kStates) {
    kit::GameKit::Options options;
    options.language = GetParam().language;
    options.framePixels = engine::Size(640, GetParam().height);
    GameSceneFixture f(options);
    f.open();
    state.reach(f);
    for (const std::string& overlap : kit::overlapsShown(kAllowed)) ADD_FAILURE() << state.name << ": " << overlap;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, GameSceneOverlap,
                         kit::overlapScreens(), kit::overlapScreenName);

// The comparisons are strict, so boxes that only share an edge don't meet: heights 0 to 10 and 10
// to 20 give 10 > 10, which is false.
bool meet(const engine::Rect& a, const engine::Rect& b) {
  return std::min(a.getMaxX(), b.getMaxX()) > std::max(a.getMinX(), b.getMinX()) &&
         std::min(a.getMaxY(), b.getMaxY()) > std::max(a.getMinY(), b.getMinY());
}

bool meet(const std::vector<engine::Rect>& some, const engine::Rect& box) {
  return std::any_of(some.begin(), some.end(), [&](const engine::Rect& one) { return meet(one, box); });
}

// A cause of two lines, the ranking line and the video sign at the top of its bob: each clear of the others and
// of the retry button, on a short and a tall phone.
TEST(DeathScreenLayout, ATwoLineCauseTheRankingAndTheBobbingSignStandClear) {
  for (float height : {960.0f, 1138.0f}) {
    kit::GameKit::Options options;
    options.framePixels = engine::Size(640, height);
    GameSceneFixture f(options);
    f.open();
    f.storeInt(kMovieCountKey, 5);
    f.finishTransition();
    f.food().turupowerpoint = 5;
    f.eat(0);
    f.kit.tapNamed("nextDay");
    f.finishTransition();
    // Fills every cause, so the long text shows whichever one the death picks. It has to wait for
    // the second day, whose food is the one that kills.
    f.food().causesOfDeath.fill("喉につまらせて三日三晩うなされ続けた");
    f.eat(100);
    f.kit.advance(1.0);
    f.screen().getDeathLayer()->onGameCenterRankRetrieved("score_ranking", 12345);

    auto* cause = dynamic_cast<engine::Label*>(f.kit.named("comment"));
    auto* ranking = dynamic_cast<engine::Label*>(f.kit.named("ranking"));
    ASSERT_TRUE(cause && ranking);
    // Guards the premise: if the text fitted on one line, the checks below would pass without
    // testing the two-line case.
    ASSERT_EQ(cause->getStringNumLines(), 2u) << height;
    const std::vector<engine::Rect> causeLines = kit::letterBoxes(*cause);
    for (const engine::Rect& line : kit::letterBoxes(*ranking)) {
      EXPECT_FALSE(meet(causeLines, line)) << height << ": the cause runs into the ranking line";
      EXPECT_FALSE(meet(line, engine::worldBox(f.kit.named("retry")))) << height << ": the ranking line on retry";
    }
    engine::Rect sign = engine::worldBox(f.kit.named("videoSign"));
    ASSERT_EQ(kit::shownOpacity(f.kit.named("videoSign")), 255);
    // Takes the higher of the sign's present bottom and its bottom at rest, then adds 25 for the
    // bob, so the moment of reading can't make the check milder. With the position at 500 and a
    // height of 40, a bottom read at 478 becomes 480, then 505.
    sign.origin.y = std::max(sign.origin.y, f.kit.named("videoSign")->getPositionY() - sign.size.height / 2) + 25;
    EXPECT_FALSE(meet(causeLines, sign)) << height << ": the sign's highest bob reaches the cause";
    const engine::Rect headline = engine::worldBox(f.kit.named("deathHeadline"));
    // Tests a strip one unit high, 8 above the bottom of the headline's box, because the cause may
    // enter the space below the letters. With the box's bottom at 700, a cause reaching up to 705
    // passes and one reaching 710 fails.
    EXPECT_FALSE(meet(causeLines, {headline.origin.x, headline.origin.y + 8, headline.size.width, 1}))
        << height << ": the cause reaches the headline's letters";
  }
}

}  // namespace
