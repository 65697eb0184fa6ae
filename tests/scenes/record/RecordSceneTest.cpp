/*
 * Plays the record screen inside the real game and checks what the player sees against what the
 * game stores. The tests put runs, taru power or a timer into the game's managers, open the
 * screen, tap nodes by name, and then read back labels, pictures, the Player's fields and the
 * stored numbers. State that the screen reads on opening has to be in place before open(). The
 * video tests also set the local clock, and let frames pass so that the video can load, play and
 * pay its reward.
 */
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "frame/Game.h"
#include "platform/sdl/WheelScroll.h"
#include "rules/Player.h"
#include "rules/RecordManager.h"
#include "scenes/record/RecordScene.h"
#include "services/AudioManager.h"
#include "tests/kit/Readback.h"
#include "tests/kit/UiReadback.h"
#include "tests/scenes/record/RecordSceneFixture.h"

namespace {

// The store keys are spelled out here, so renaming one in the game fails these tests instead of
// silently losing players' values. The first holds the Player's anotherFoodCount, the second a
// minute of the day (630 is 10:30), the third a day of the year counted from 0.
constexpr const char* kTaruPowerKey = "ANOTHER_FOOD_LEFT";
constexpr const char* kMovieTimerKey = "MOVIE_TIMER_KEY";
constexpr const char* kMovieTimerDayKey = "MOVIE_TIMER_DAY_KEY";
// 10 February 2026 is day 40 of the year, counted from 0.
constexpr int kFebruaryTenth = 40;

// GoogleTest builds a new fixture object for each test, so every test begins with its own kit, and
// runs or timers set in one do not reach the next.
class RecordSceneTest : public RecordSceneFixture, public testing::Test {
 protected:
  // Adds one run per entry, the first entry being the oldest. All carry the same date text, so
  // only the order of adding and the day count tell them apart.
  void addRuns(const std::vector<int>& days) {
    for (int d : days) {
      Game::getInstance()->getRecordManager()->addRecord("food" + std::to_string(d), "cause", "2026/2/10  10:00", d, 1);
    }
  }

  // The arrows have no names: they are siblings of the list, found by tag under its parent. Tags
  // 100 and 101 are the pair for the top, 102 and 103 the pair for the bottom. The named list must
  // exist, because the result is dereferenced unchecked.
  bool arrowShown(const std::string& list, int tag) const {
    return kit::isShown(kit.named(list)->getParent()->getChildByTag(tag));
  }

  // Waits for the device side's video to load and shows the collection tab, where the offer appears.
  void openCollectionWithVideoLoaded() {
    open();
    // The wait comes before the tab is tapped, so that the video is already loaded when the
    // collection tab opens.
    kit.advance(3.0);
    tapNamed("record.tab.collection");
  }
};

TEST_F(RecordSceneTest, TwentyStoredRunsListTheSixteenNewestOldestAtTheTop) {
  std::vector<int> days;
  for (int d = 1; d <= 20; ++d) days.push_back(d);
  addRuns(days);
  open();
  // Of the days 1 to 20 the four oldest runs, 1 to 4, drop out, which leaves 16.
  EXPECT_EQ(shownDays(kit.named("record.runs")),
            (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  // Sixteen rows of 100 points each make the 1600.
  EXPECT_EQ(static_cast<engine::ScrollView*>(kit.named("record.runs"))->getInnerContainerSize().height, 1600.0f);
}

TEST_F(RecordSceneTest, ARunRowShowsDaysFoodAndCauseAtTheirSizes) {
  // The last argument picks the row's picture: -1 must give rec_death_00.png. The cause is 108
  // bytes long, twice the 54 that still fit at size 22, so its label comes out at 11.
  Game::getInstance()->getRecordManager()->addRecord("りんご", std::string(108, 'x'), "2026/2/10  10:00", 12, -1);
  open();
  std::vector<std::string> shown = texts(kit.named("record.runs"));
  EXPECT_EQ(shown, (std::vector<std::string>{"12", "りんご", std::string(108, 'x')}));
  // The description label has no name, so it is found by its text; its parent is the row's
  // picture.
  auto* description = static_cast<engine::Label*>(kit.find([](const engine::Node& node) {
    auto* label = dynamic_cast<const engine::Label*>(&node);
    return label && label->getString() == std::string(108, 'x');
  }));
  EXPECT_EQ(description->getFontSize(), 11.0f);
  EXPECT_EQ(static_cast<engine::Sprite*>(description->getParent())->getPictureName(), "rec_death_00.png");
}

TEST_F(RecordSceneTest, TheBestFiveRunsComeByDaysWithTiesTogether) {
  addRuns({3, 9, 1, 9, 7, 2, 9, 4});
  open();
  tapNamed("record.tab.ranking");
  engine::Node* ranking = kit.named("record.onlineRanking")->getParent();
  EXPECT_EQ(shownDays(ranking), (std::vector<int>{9, 9, 9, 7, 4}));
  std::vector<std::string> shown = texts(ranking);
  // Ranks number the rows, not the distinct results: the three runs of nine days take 1., 2. and
  // 3. instead of sharing a place.
  for (const char* rank : {"1.", "2.", "3.", "4.", "5."}) {
    EXPECT_NE(std::find(shown.begin(), shown.end(), rank), shown.end()) << rank;
  }
}

TEST_F(RecordSceneTest, WithoutRunsTheListsAreEmptyAndTheArrowsStayHidden) {
  open();
  EXPECT_TRUE(shownDays(kit.scene()).empty());
  for (int tag = 100; tag <= 103; ++tag) EXPECT_FALSE(arrowShown("record.runs", tag)) << tag;
  tapNamed("record.tab.ranking");
  // The title is the one text left: no rank numbers without runs, and no online rank before its
  // event has come.
  EXPECT_EQ(texts(kit.named("record.onlineRanking")->getParent()), (std::vector<std::string>{"自己ベスト"}));
}

TEST_F(RecordSceneTest, TheArrowsFollowTheContainerPosition) {
  std::vector<int> days(20, 1);
  addRuns(days);
  open();
  auto* list = static_cast<engine::ScrollView*>(kit.named("record.runs"));
  struct Expected {
    float percent;
    bool top;
    bool bottom;
  };
  // At the top only the bottom arrows show, half-way both pairs, at the bottom only the top ones.
  EXPECT_TRUE(arrowShown("record.runs", 102));
  EXPECT_FALSE(arrowShown("record.runs", 100));
  // Percent 0 is the top of the list and 100 its bottom. The top comes last, so the drag below
  // starts from there and the top arrows it expects can only come from the drag.
  for (Expected expected : {Expected{50, true, true}, Expected{100, true, false}, Expected{0, false, true}}) {
    list->jumpToPercent({0, expected.percent});
    // The arrows are read only after a frame has run with the new position.
    kit.step();
    for (int tag : {100, 101}) EXPECT_EQ(arrowShown("record.runs", tag), expected.top) << expected.percent;
    for (int tag : {102, 103}) EXPECT_EQ(arrowShown("record.runs", tag), expected.bottom) << expected.percent;
  }
  // A finger pushing the list up shows what lay above the bottom edge.
  kit.drag({320, 300}, {320, 600});
  kit.advance(1.0);
  EXPECT_TRUE(arrowShown("record.runs", 100));
}

TEST_F(RecordSceneTest, TheMouseWheelScrollsTheListUnderThePointer) {
  addRuns(std::vector<int>(20, 1));
  open();
  auto* list = static_cast<engine::ScrollView*>(kit.named("record.runs"));
  engine::Rect box = kit::worldBox(list);
  engine::Vec2 middle(box.getMidX(), box.getMidY());
  // The offset at the top is the smallest one: scrolling down raises y, so three notches add three
  // times kPointsPerNotch.
  float top = list->getContentOffset().y;
  // Three notches towards the player bring up what lies below.
  ASSERT_TRUE(wheel_scroll::scrollAt(*kit.scene(), middle, -3));
  EXPECT_EQ(list->getContentOffset().y, top + 3 * wheel_scroll::kPointsPerNotch);
  EXPECT_TRUE(arrowShown("record.runs", 100));
  // Far past the top it stops there.
  wheel_scroll::scrollAt(*kit.scene(), middle, 100);
  EXPECT_EQ(list->getContentOffset().y, top);
  // A point 20 above the list's upper edge hits no list, and scrollAt reports that nothing
  // scrolled.
  EXPECT_FALSE(wheel_scroll::scrollAt(*kit.scene(), {box.getMidX(), box.getMaxY() + 20}, -3));
}

TEST_F(RecordSceneTest, TabsShowOneLayerAndDisableTheCurrentButton) {
  RecordScene& record = open();
  struct Tab {
    const char* button;
    const char* shownNode;
    bool collection;
  };
  // The screen opens on the record tab, whose button is then disabled, so the round starts with
  // another tab and comes back to the record tab last.
  for (Tab tab :
       {Tab{"record.tab.collection", "record.grid", true}, Tab{"record.tab.ranking", "record.onlineRanking", false},
        Tab{"record.tab.record", "record.runs", false}}) {
    tapNamed(tab.button);
    for (const char* button : {"record.tab.record", "record.tab.collection", "record.tab.ranking"}) {
      EXPECT_EQ(kit::isEnabled(kit.named(button)), std::string(button) != tab.button) << tab.button << " " << button;
    }
    for (const char* node : {"record.runs", "record.grid", "record.onlineRanking", "record.taruPower"}) {
      // The collection tab has two nodes to look for, the grid and the taru power count; each of
      // the other tabs has one.
      bool expected = std::string(node) == tab.shownNode || (tab.collection && std::string(node) == "record.taruPower");
      EXPECT_EQ(kit::isShown(kit.named(node)), expected) << tab.button << " " << node;
    }
    EXPECT_EQ(record.isCollectionTabShown(), tab.collection);
  }
  EXPECT_EQ(kit::shownPictureName(kit.named("record.tab.record")), "btn_record_record.png");
}

TEST_F(RecordSceneTest, TheSoundButtonSwitchesAllSoundOffAndOn) {
  open();
  ASSERT_TRUE(AudioManager::getInstance()->getAudio());
  tapNamed("record.sound");
  EXPECT_FALSE(AudioManager::getInstance()->getAudio());
  EXPECT_EQ(kit::shownPictureName(kit.named("record.sound")), "btn_header_sound_off.png");
  tapNamed("record.sound");
  EXPECT_TRUE(AudioManager::getInstance()->getAudio());
  EXPECT_EQ(kit::shownPictureName(kit.named("record.sound")), "btn_header_sound_on.png");
}

TEST_F(RecordSceneTest, TheRankEventAddsTheGroupedRank) {
  open();
  // The event arrives while the record tab is showing; the rank must still be there when the
  // ranking tab is opened later.
  Game::getInstance()->onCommonCallback("GameCenter_Rank", "1234567");
  tapNamed("record.tab.ranking");
  std::vector<std::string> shown = texts(kit.named("record.onlineRanking")->getParent());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "現在：1,234,567位"), shown.end());
}

TEST_F(RecordSceneTest, WatchingAtTenSetsTheTimerToHalfPastAndTheRewardAddsTwenty) {
  kit.setLocalTime(2, 10, 10, 0);
  Game::getInstance()->getPlayer()->anotherFoodCount = 7;
  openCollectionWithVideoLoaded();
  ASSERT_TRUE(screen().isVideoButtonShown());
  tapNamed("record.video");
  tapNamed("record.videoDialog.watch");
  // 10:00 is minute 600, and the half hour's wait makes it 630.
  EXPECT_EQ(storedInt(kMovieTimerKey, -1), 630);
  EXPECT_EQ(storedInt(kMovieTimerDayKey, -1), kFebruaryTenth);
  EXPECT_FALSE(kit::isShown(kit.named("record.video")));

  kit.advance(6.0);  // the device side's video plays to its end and rewards
  // The 7 set above plus 20 is 27. Count and store are checked before the dialog's OK is tapped,
  // so the reward does not depend on that tap.
  EXPECT_EQ(Game::getInstance()->getPlayer()->anotherFoodCount, 27);
  EXPECT_EQ(storedInt(kTaruPowerKey, -1), 27);
  tapNamed("record.rewardDialog.ok");
  EXPECT_FALSE(kit::isShown(kit.named("record.rewardDialog")));
  EXPECT_EQ(static_cast<engine::Label*>(kit.named("record.taruPower"))->getString(), "27");

  // Closed, reloaded: still hidden until 10:30.
  closeVideoCard();
  kit.advance(3.0);
  // The check is called directly instead of waiting for its half-minute schedule. At minute 600
  // the stored 630 is still ahead; at 10:30 exactly it counts as reached.
  screen().checkAdsTimer(0);
  EXPECT_FALSE(screen().isVideoButtonShown());
  kit.setLocalTime(2, 10, 10, 30);
  screen().checkAdsTimer(0);
  EXPECT_TRUE(screen().isVideoButtonShown());
}

TEST_F(RecordSceneTest, WatchingAtQuarterToMidnightSetsMinuteFifteenOfTomorrowAndOffersAgainAtOnce) {
  kit.setLocalTime(2, 10, 23, 45);
  openCollectionWithVideoLoaded();
  tapNamed("record.video");
  tapNamed("record.videoDialog.watch");
  // 23:45 is minute 1425; 30 more make 1455, which wraps at 1440 to minute 15 and moves the stored
  // day on by one.
  EXPECT_EQ(storedInt(kMovieTimerKey, -1), 15);
  EXPECT_EQ(storedInt(kMovieTimerDayKey, -1), kFebruaryTenth + 1);
  kit.advance(6.0);
  tapNamed("record.rewardDialog.ok");
  closeVideoCard();
  kit.advance(3.0);
  // Only the minute is compared: 23:48 is past minute 15.
  screen().checkAdsTimer(0);
  EXPECT_TRUE(screen().isVideoButtonShown());
}

TEST_F(RecordSceneTest, ACancelledOfferLeavesTheTimerAlone) {
  kit.setLocalTime(2, 10, 10, 0);
  openCollectionWithVideoLoaded();
  tapNamed("record.video");
  tapNamed("record.videoDialog.cancel");
  EXPECT_FALSE(kit::isShown(kit.named("record.videoDialog")));
  // storedInt returns its default of -1 here, so no timer was written: it starts with the watch
  // button, not with opening the dialog.
  EXPECT_EQ(storedInt(kMovieTimerKey, -1), -1);
  EXPECT_TRUE(screen().isVideoButtonShown());
}

TEST_F(RecordSceneTest, AcrossDaysTheButtonWaitsForTheStoredMinuteAndAScreenLeftOpenClearsTheTimer) {
  Player& player = *Game::getInstance()->getPlayer();
  // The timer goes straight into the Player before the screen opens, as if left from the day
  // before. At 9:00, minute 540, the stored 630 has not been reached.
  player.movieTimer = 630;
  player.movieTimerDay = kFebruaryTenth;
  // Reopened the next day before 10:30: hidden; at 10:30: shown.
  kit.setLocalTime(2, 11, 9, 0);
  openCollectionWithVideoLoaded();
  EXPECT_FALSE(screen().isVideoButtonShown());
  kit.setLocalTime(2, 11, 10, 30);
  screen().checkAdsTimer(0);
  EXPECT_TRUE(screen().isVideoButtonShown());

  // The screen took today as the timer's day; left open past midnight, the half-minute check clears it.
  kit.setLocalTime(2, 12, 0, 5);
  // This lets the screen's own scheduled check run, unlike the direct calls above. The clock now
  // says day 42 while the timer's day is 41, so both numbers go back to 0, in the Player and in
  // the store.
  kit.advance(RecordScene::kTimerCheckSeconds);
  EXPECT_EQ(player.movieTimer, 0);
  EXPECT_EQ(storedInt(kMovieTimerKey, -1), 0);
  EXPECT_EQ(storedInt(kMovieTimerDayKey, -1), 0);
}

TEST_F(RecordSceneTest, EveryRewardAddsExactlyTwentyAndOnlyWhileTheScreenListens) {
  Game::getInstance()->getPlayer()->anotherFoodCount = 40;
  open();
  AdsManager::onAdsVideoReward();
  AdsManager::onAdsVideoReward();
  // 40 and two rewards of 20 make 80: a second reward right after the first is counted in full.
  EXPECT_EQ(storedInt(kTaruPowerKey, -1), 80);

  // The step gives the scene change a frame to take effect. After it the record screen no longer
  // listens, so a third reward must leave the count at 80.
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  kit.step();
  AdsManager::onAdsVideoReward();
  EXPECT_EQ(Game::getInstance()->getPlayer()->anotherFoodCount, 80);
}

}  // namespace
