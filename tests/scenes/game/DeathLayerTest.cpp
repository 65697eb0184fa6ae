/*
 * Plays runs to their end and checks what a death writes, shows and pays out. The tests reach the
 * death screen through real taps, then act as the ad, share and ranking services by calling the
 * game's callbacks themselves. Much of the outcome hangs on stored counters, so tests seed those
 * before opening the screen and read them back after the death. Time matters as well: the result
 * is written at the fatal tap, while the buttons come on about two seconds later.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "frame/Game.h"
#include "platform/desktop/DesktopGameServices.h"
#include "rules/Collection.h"
#include "rules/CollectionManager.h"
#include "rules/FoodInfo.h"
#include "rules/Player.h"
#include "rules/Record.h"
#include "rules/RecordManager.h"
#include "scenes/game/GameScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/record/RecordScene.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/Readback.h"
#include "tests/scenes/game/GameSceneFixture.h"

namespace {

constexpr const char* kTaruPowerKey = "ANOTHER_FOOD_LEFT";
constexpr const char* kDieCountKey = "KEY_DIE_COUNT";
constexpr const char* kMovieCountKey = "MOVIE_COUNT_KEY";
// The balance a new game begins with, to which the expected totals add: 20 with 15 earned is 35.
constexpr int kStartingTaruPower = 20;

// Draws nothing, like the null renderer, but every screen capture succeeds, so a share can start.
class CapturingRenderer : public engine::NullRenderer {
 public:
  // Only queues the request. The answer comes when the frame ends, so a test has to advance the
  // clock after tapping share before it can see the result.
  void captureFrame(const std::string& path, CaptureCallback done) override {
    pending_.emplace_back(path, std::move(done));
  }
  void endFrame() override {
    NullRenderer::endFrame();
    // The list is moved out before the callbacks run, since one that asks for another capture
    // would otherwise grow the vector being looped over. Such a request waits for the next frame.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [path, done] : pending) done(true, path);
  }

 private:
  std::vector<std::pair<std::string, CaptureCallback>> pending_;
};

class DeathLayerTest : public testing::Test {
 protected:
  // Month 3, day 7, 9:05, which the record writes as "3/7  09:05", padding the time but not the
  // date.
  DeathLayerTest() { kit::Kit::setLocalTime(3, 7, 9, 5); }

  // Expects the newest record first. Call it only after a death has been written, because front()
  // on an empty list is undefined.
  Record newestRecord() const { return f.kit.game().getRecordManager()->getCanReadRecord().front(); }
  // The food's numbers start at 1 and the collection's at 0, hence the subtraction on both.
  Collection& collectionOf(const FoodInfo& food) const {
    return *f.kit.game().getCollectionManager()->getCollection(food.arrayNumber - 1, food.Id - 1);
  }
  // Opens a run and dies of its first food.
  FoodInfo& dieOfTheFirstFood() {
    f.open();
    f.finishTransition();
    FoodInfo& food = f.food();
    f.eat(100);
    return food;
  }
  // The rewarded video counts as not loaded: one is showing.
  void noVideoReady() {
    // Closing the video straight after showing it earns no reward and leaves the layer with none
    // ready, which the assertion confirms. The screen must already be open, as the check reads its
    // death layer.
    AdsManager::getInstance()->showVideo();
    AdsManager::onAdsVideoClosed();
    ASSERT_FALSE(f.screen().getDeathLayer()->getIsVideoReady());
  }

  GameSceneFixture f;
};

TEST_F(DeathLayerTest, ADeathByFoodIsWrittenWithItsCauseAndCounted) {
  f.open();
  f.finishTransition();
  FoodInfo& food = f.food();
  const std::string name = food.name;
  f.food().currentRisk = 100;
  // Drops the sounds of the opening and the transition, so that the list below holds just those of
  // the fatal tap.
  f.clearSounds();
  // Taps directly instead of through f.eat(), which would advance the clock: the checks down to
  // the character's position describe the moment right after the tap.
  f.kit.tapNamed("eat");
  EXPECT_EQ(f.soundsPlayed(), (std::vector<std::string>{"sounds/S321-1014.mp3", "sounds/S331-022.mp3"}));
  EXPECT_TRUE(f.player().isDead);
  EXPECT_TRUE(f.screen().getIsBusy());

  Record record = newestRecord();
  EXPECT_EQ(record.reason, name);
  EXPECT_EQ(record.description, food.deathCause);
  EXPECT_EQ(record.date, "2026/3/7  09:05");
  EXPECT_EQ(record.days, 1);
  EXPECT_EQ(record.deathIndex, food.deathImage);
  Collection& collection = collectionOf(food);
  EXPECT_TRUE(collection.isUnlock());
  EXPECT_TRUE(collection.isNew());
  EXPECT_EQ(collection.getEat(), 1);
  EXPECT_EQ(collection.getDeath(), 1);
  EXPECT_TRUE(collection.isUnlockDeathCause(food.getDeadCauseIndex()));
  EXPECT_EQ(f.storedInt(kDieCountKey, -1), 1);
  EXPECT_EQ(f.storedInt(kMovieCountKey, -1), 0) << "a run that earned nothing leaves the offer's count";
  EXPECT_EQ(f.storedInt(kTaruPowerKey, -1), kStartingTaruPower);

  EXPECT_EQ(f.text("comment"), "死因:" + food.deathCause);
  EXPECT_EQ(f.picture("character"), "death_05.png");
  EXPECT_EQ(f.picture("background"), "bg_die.png");
  EXPECT_EQ(f.picture("paper"), "bg_paper_dead.png");
  // The character starts beyond the right edge and has slid to the centre by 1.9 seconds.
  EXPECT_GT(f.kit.named("character")->getPositionX(), Game::SCREEN_SIZE.width);

  // The buttons come on between 1.9 and 2.0 seconds, after the headline and the character are in
  // place.
  f.kit.advance(1.9);
  EXPECT_EQ(f.kit.named("character")->getPositionX(), Game::SCREEN_CENTER.x);
  EXPECT_TRUE(f.shownAndOpaque("deathHeadline"));
  EXPECT_FALSE(f.enabled("retry"));
  f.kit.advance(0.1);
  EXPECT_TRUE(f.enabled("retry"));
  EXPECT_TRUE(f.enabled("record"));
  EXPECT_TRUE(f.enabled("share"));
  EXPECT_FALSE(f.screen().getIsBusy());
}

TEST_F(DeathLayerTest, StarvationIsWrittenWithTheDefaultPicture) {
  f.open();
  // Leaving the food on days 1 and 2 takes the vitals from 50 and 100 to 0 and 20. On an empty
  // stomach the third refusal costs 80 stamina, more than is left.
  for (int day = 1; day < 3; ++day) {
    f.finishTransition();
    f.leave();
    f.kit.tapNamed("nextDay");
  }
  f.finishTransition();
  // As if this food had killed earlier since launch: its entry still holds that death's picture.
  f.food().deathImage = 6;
  f.leave();
  ASSERT_TRUE(f.player().isStarved);

  Record record = newestRecord();
  EXPECT_EQ(record.reason, "餓死した");
  EXPECT_EQ(record.description, " ");
  EXPECT_EQ(record.days, 3);
  // The food still carries picture 6, but it did not cause this death, so the record must hold the
  // default 0.
  EXPECT_EQ(record.deathIndex, 0);
  EXPECT_EQ(f.picture("character"), "death_01.png");
  EXPECT_EQ(f.text("comment"), "死因:餓死した");
  EXPECT_EQ(collectionOf(f.food()).getDeath(), 0);
}

// Foods worth 5, 0 and 10 taru power, then starvation: 15 credited; the video makes it 22, a share 32.
TEST_F(DeathLayerTest, TheVideoAndTheShareRaiseWhatTheRunEarned) {
  // At a stored count of 5 a death that earned enough gets the offer whatever the draw says, so
  // the test does not depend on the seed.
  f.storeInt(kMovieCountKey, 5);
  // Replaces the default renderer, whose captures fail and would keep the share from starting.
  engine::Director::getInstance()->setRenderer(std::make_unique<CapturingRenderer>());
  f.open();
  for (int points : {5, 0, 10}) {
    f.finishTransition();
    f.food().turupowerpoint = points;
    f.eat(0);
    f.kit.tapNamed("nextDay");
  }
  f.finishTransition();
  // Any refusal now starves the player, since the smallest drain is far above 1.
  f.player().stamina = 1;
  f.leave();
  ASSERT_TRUE(f.player().isStarved);
  EXPECT_EQ(f.text("earnedAmount"), "15");
  EXPECT_EQ(f.text("remainingCount"), "35");
  EXPECT_EQ(f.storedInt(kTaruPowerKey, -1), 35);
  ASSERT_TRUE(f.enabled("video"));

  f.kit.tapNamed("video");
  EXPECT_TRUE(kit::isShown(f.kit.named("watch")));
  f.kit.tapNamed("watch");
  EXPECT_FALSE(kit::isShown(f.kit.named("watchDialog")));
  // Plays the ad service's part: the reward arrives by callback, not from the tap on the watch
  // button.
  AdsManager::onAdsVideoReward();
  EXPECT_EQ(f.screen().getDeathLayer()->getVideoBonus(), 22);
  EXPECT_EQ(f.text("earnedAmount"), "22");
  // The 15 were credited at death, so the video adds only the difference: 35 + (22 - 15) = 42.
  EXPECT_EQ(f.player().getAnotherFoodCount(), 42);
  EXPECT_EQ(f.storedInt(kTaruPowerKey, -1), 42);
  EXPECT_EQ(f.text("rewardLine"), "タルパワーを1.5倍入手！");
  EXPECT_FALSE(kit::isShown(f.kit.named("video")));
  // A second reward for the same video pays nothing.
  AdsManager::onAdsVideoReward();
  EXPECT_EQ(f.player().getAnotherFoodCount(), 42);
  f.kit.tapNamed("rewardOk");
  EXPECT_FALSE(kit::isShown(f.kit.named("rewardDialog")));

  f.kit.tapNamed("share");
  f.kit.advance(0.1);
  ASSERT_FALSE(f.kit.shares().empty());
  // Three foods were eaten, so the starvation falls on day 4, and the text names the food that was
  // refused that day.
  EXPECT_NE(f.kit.shares().back().find("4日目、最後に出会った食べ物は「" + f.food().name + "」だった"),
            std::string::npos)
      << f.kit.shares().back();
  // The share adds a flat 10 on top of the video's total: 22 becomes 32, and the balance goes from
  // 42 to 52.
  EXPECT_EQ(f.text("earnedAmount"), "32");
  EXPECT_EQ(f.player().getAnotherFoodCount(), 52);
  EXPECT_EQ(f.storedInt(kTaruPowerKey, -1), 52);
  EXPECT_EQ(f.text("rewardLine"), "タルパワーが10増加！");
  EXPECT_FALSE(kit::isShown(f.kit.named("share")));
}

// A catalogue's points can be anything: the credit, the video's bonus and the share hold at the top. (At
// INT_MAX itself the video would add nothing and is not offered.)
TEST_F(DeathLayerTest, RewardsOfHugeEarningsHoldAtTheTopOfTheRange) {
  f.storeInt(kMovieCountKey, 5);
  engine::Director::getInstance()->setRenderer(std::make_unique<CapturingRenderer>());
  f.open();
  f.finishTransition();
  // The largest earning that the video can still raise, by 1. Added to the 20 already held it
  // passes the range, so the balance reaches INT_MAX before the video or the share pays.
  f.food().turupowerpoint = INT_MAX - 1;
  f.eat(0);
  f.kit.tapNamed("nextDay");
  f.finishTransition();
  f.eat(100);
  f.kit.advance(2.0);
  EXPECT_EQ(f.player().getAnotherFoodCount(), INT_MAX);

  f.kit.tapNamed("video");
  f.kit.tapNamed("watch");
  AdsManager::onAdsVideoReward();
  EXPECT_EQ(f.screen().getDeathLayer()->getVideoBonus(), INT_MAX);
  f.kit.tapNamed("rewardOk");
  f.kit.tapNamed("share");
  f.kit.advance(0.1);
  EXPECT_EQ(f.player().getAnotherFoodCount(), INT_MAX);
  EXPECT_EQ(f.screen().getDeathLayer()->getCreditedTaruPower(), INT_MAX);
  EXPECT_EQ(f.storedInt(kTaruPowerKey, -1), INT_MAX);
}

// Keeps the default renderer, unlike the tests that install CapturingRenderer. Its capture does
// not succeed, so no share goes out and the balance stays at the starting 20.
TEST_F(DeathLayerTest, AFailedCaptureStartsNoShare) {
  dieOfTheFirstFood();
  f.kit.advance(2.0);
  f.kit.tapNamed("share");
  f.kit.advance(0.1);
  EXPECT_TRUE(f.kit.shares().empty());
  EXPECT_EQ(f.player().getAnotherFoodCount(), kStartingTaruPower);
}

TEST_F(DeathLayerTest, ARewardNobodyAskedForPaysNothing) {
  dieOfTheFirstFood();
  // Both callbacks arrive without the layer having started a video or a share, so neither may pay.
  AdsManager::onAdsVideoReward();
  Game::getInstance()->onCommonCallback("GameShare", "1");
  EXPECT_EQ(f.player().getAnotherFoodCount(), kStartingTaruPower);
  EXPECT_EQ(f.screen().getDeathLayer()->getCreditedTaruPower(), 0);
}

struct OfferCase {
  const char* what;
  int storedBefore;
  bool videoReady;
  int earned;
  bool offered;
  int storedAfter;
};

class VideoOfferAtDeath : public DeathLayerTest, public testing::WithParamInterface<OfferCase> {};

// Needs two days: the first food is eaten without risk to earn the points, the second kills. The
// decision falls at that death, so the count, the earnings and the state of the video must all be
// set up before it.
TEST_P(VideoOfferAtDeath, ShowsTheSignAndTheButtonWhenOffered) {
  f.storeInt(kMovieCountKey, GetParam().storedBefore);
  f.open();
  f.finishTransition();
  f.food().turupowerpoint = GetParam().earned;
  f.eat(0);
  f.kit.tapNamed("nextDay");
  f.finishTransition();
  // Comes after open(), because it reads the death layer, and before the fatal meal, because that
  // is when the offer is decided.
  if (!GetParam().videoReady) noVideoReady();
  f.eat(100);
  EXPECT_EQ(f.enabled("video"), GetParam().offered);
  EXPECT_EQ(kit::shownOpacity(f.kit.named("videoSign")), GetParam().offered ? 255 : 0);
  EXPECT_EQ(f.storedInt(kMovieCountKey, -1), GetParam().storedAfter);
}

// With seed 1 the draw at this death makes the fourth death after an offer the lucky one.
INSTANTIATE_TEST_SUITE_P(Cases, VideoOfferAtDeath,
                         testing::Values(OfferCase{"first death after an offer", 0, true, 5, false, 1},
                                         OfferCase{"second", 1, true, 5, false, 2},
                                         OfferCase{"third never offers", 2, true, 5, false, 3},
                                         OfferCase{"fourth with the lucky draw", 3, true, 5, true, 0},
                                         OfferCase{"fifth with the unlucky draw", 4, true, 5, false, 5},
                                         OfferCase{"sixth always offers", 5, true, 5, true, 0},
                                         OfferCase{"sixth without a video resets to 2", 5, false, 5, false, 2},
                                         OfferCase{"no video ready", 3, false, 5, false, 2},
                                         OfferCase{"sixth with nothing earned", 5, true, 0, false, 5},
                                         OfferCase{"sixth with 1 earned, which 1.5x leaves 1", 5, true, 1, false, 5},
                                         OfferCase{"sixth with 2 earned", 5, true, 2, true, 0}),
                         kit::CaseName());

TEST_F(DeathLayerTest, TheSignBobsAndEndsAboveItsPlace) {
  f.storeInt(kMovieCountKey, 5);
  f.open();
  // Read before the death sets the sign moving; taken later it could catch the sign in the middle
  // of a bob.
  const float rest = f.kit.named("videoSign")->getPositionY();
  f.finishTransition();
  f.food().turupowerpoint = 5;
  f.eat(0);
  f.kit.tapNamed("nextDay");
  f.finishTransition();
  f.eat(100);
  f.kit.advance(1.5);
  EXPECT_FLOAT_EQ(f.kit.named("videoSign")->getPositionY(), rest + 25);
}

struct ReviewCase {
  const char* what;
  int dieCountBefore;
  bool asked;
  int dieCountAfter;
  const char* answer;  // the dialog's button tapped, when asked
  bool opensTheStore;
};

class ReviewRequest : public DeathLayerTest, public testing::WithParamInterface<ReviewCase> {
 protected:
  // Searches without f.kit.named(), since a missing dialog is a valid answer here and not a failed
  // lookup.
  bool dialogOnScreen() const {
    return f.kit.find([](const engine::Node& node) { return node.getName() == "reviewDialog"; }) != nullptr;
  }
};

TEST_P(ReviewRequest, ComesEveryFifthDeathAndBlocksTheScreenUntilAnswered) {
  const ReviewCase& c = GetParam();
  // Sets the count just below the death under test: 4 becomes the fifth, which asks and leaves 0,
  // while 3 becomes 4 and asks nothing.
  f.kit.game().setDieCount(c.dieCountBefore);
  dieOfTheFirstFood();
  EXPECT_EQ(f.storedInt(kDieCountKey, -1), c.dieCountAfter);
  EXPECT_EQ(f.kit.game().getDieCount(), c.dieCountAfter);
  ASSERT_EQ(dialogOnScreen(), c.asked);
  if (!c.asked) return;
  f.kit.advance(2.0);
  // The buttons below are switched on by now, so a tap that does nothing in the loop is stopped by
  // the dialog and not by a disabled menu.
  ASSERT_TRUE(f.enabled("retry"));

  GameScene* screen = &f.screen();
  // Retry sits under the dialog's own no button; the others under nothing of it.
  for (const char* name : {"record", "share", "home", "sound"}) {
    f.clearSounds();
    f.kit.tapNamed(name);
    f.kit.advance(0.5);
    EXPECT_TRUE(f.soundsPlayed().empty()) << name << " heard the tap";
    // The same address means that no button replaced the screen; the half second gives a scene
    // change time to happen.
    EXPECT_EQ(&f.screen(), screen) << name;
  }
  f.kit.tapNamed(c.answer);
  EXPECT_FALSE(dialogOnScreen());
  if (c.opensTheStore) {
    ASSERT_FALSE(f.kit.openedLinks().empty());
    EXPECT_EQ(f.kit.openedLinks().back(), "https://play.google.com/store/apps/details?id=com.lorvane.mirelo4");
  } else {
    EXPECT_TRUE(f.kit.openedLinks().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReviewRequest,
    testing::Values(ReviewCase{"fifth death asks and review opens the store", 4, true, 0, "reviewYes", true},
                    ReviewCase{"tenth death asks and no just closes it", 9, true, 0, "reviewNo", false},
                    ReviewCase{"fourth death asks for nothing", 3, false, 4, "", false}),
    kit::CaseName());

TEST_F(DeathLayerTest, ARankBeforeTheButtonsIsKeptButNotShown) {
  f.open();
  f.finishTransition();
  f.food().currentRisk = 100;
  f.kit.tapNamed("eat");
  // Half a second into the death the buttons are still off. A rank that arrives now is stored in
  // the layer but its label stays hidden.
  f.kit.advance(0.5);
  Game::getInstance()->onCommonCallback("GameCenter_Rank", "1234");
  EXPECT_EQ(f.screen().getDeathLayer()->getRank(), 1234);
  EXPECT_FALSE(kit::isShown(f.kit.named("ranking")));

  // Brings the total to 2.0 seconds, when the buttons are on and a new rank is shown at once,
  // grouped in threes.
  f.kit.advance(1.5);
  Game::getInstance()->onCommonCallback("GameCenter_Rank", "1234567");
  EXPECT_TRUE(kit::isShown(f.kit.named("ranking")));
  EXPECT_EQ(f.text("ranking"), "全国ランキング：1,234,567位");
}

TEST_F(DeathLayerTest, TheDesktopLeaderboardsRankShowsOnTheDeathScreen) {
  dieOfTheFirstFood();
  EXPECT_FALSE(kit::isShown(f.kit.named("ranking")));
  // No callback is called by hand here: the desktop services answer the submitted score themselves
  // after this delay.
  f.kit.advance(DesktopGameServices::kScoreAnswerSeconds);
  EXPECT_TRUE(kit::isShown(f.kit.named("ranking")));
  EXPECT_EQ(f.text("ranking"), "全国ランキング：1位");
}

struct ExitCase {
  const char* what;
  const char* button;
  // A function pointer lets a table row carry the expected screen type, which differs from row to
  // row.
  bool (*arrived)(const kit::GameKit&);
};

template <class Screen>
bool runs(const kit::GameKit& kit) {
  return kit.runningScreen<Screen>() != nullptr;
}

class DeathScreenExit : public DeathLayerTest, public testing::WithParamInterface<ExitCase> {};

TEST_P(DeathScreenExit, LeadsWhereTheButtonSays) {
  dieOfTheFirstFood();
  f.kit.advance(2.0);
  // Kept for retry, which leads to another GameScene: the type alone could not tell a new run from
  // the old screen still standing.
  GameScene* before = &f.screen();
  f.kit.tapNamed(GetParam().button);
  f.kit.advance(0.5);
  ASSERT_NE(f.kit.scene(), nullptr);
  EXPECT_TRUE(GetParam().arrived(f.kit));
  if (runs<GameScene>(f.kit)) {
    EXPECT_NE(&f.screen(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DeathScreenExit,
                         testing::Values(ExitCase{"retry starts a new run", "retry", runs<GameScene>},
                                         ExitCase{"record opens the record screen", "record", runs<RecordScene>},
                                         ExitCase{"home opens the home screen", "home", runs<HomeScene>}),
                         kit::CaseName());

}  // namespace
