/*
 * Checks the idle model from its balance file up to a whole simulated game. Most tests put a
 * balance file and stored values in place, build a model with started(), drive it by taps,
 * purchases or frames, and compare scores, rates and stored texts. The order matters: the file,
 * the stored values and the clock have to be set before the model starts, because it takes its
 * state from them. Tests of persistence call restart() and start a second model, which sees only
 * what the first one stored. The clock is pinned, so stored times and absences come out as exact
 * numbers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "idle/Rerevari.h"
#include "services/DataManager.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/PinnedNow.h"
#include "tests/kit/TempFolder.h"
#include "tests/rules/StoreFixture.h"

namespace {

// A small balance: base 2 per second, tap levels that are easy to reach, items 1 and 2 with plain ratios,
// item 3 with custom increments.
const char kBalance[] = R"(<data>
  <BaseProduceAmount>2</BaseProduceAmount>
  <ItemUpgradeBonus>2,3,5</ItemUpgradeBonus>
  <ItemUpgradeUnlockLevel>1,5,10</ItemUpgradeUnlockLevel>
  <IncCostLevel>3,1000</IncCostLevel>
  <IncCostRatio>1.5,2</IncCostRatio>
  <TapScore>1,10,100,1000,10000,100000</TapScore>
  <TapCost>0,50,500,5000,50000,500000</TapCost>
  <TapUpgradeUnlockCount>0,3,30,300,3000,30000</TapUpgradeUnlockCount>
  <TapProduceAmount>0,4,40,400,4000,40000</TapProduceAmount>
  <MaxSleepHour>8</MaxSleepHour>
  <SleepFirstHour>2</SleepFirstHour>
  <SleepRatio>3</SleepRatio>
  <FeverSecond>3</FeverSecond>
  <FeverRatio>2</FeverRatio>
  <ItemArray>
    <a><Id>1</Id><ProduceAmount>3</ProduceAmount><ProduceAmountLv10Bonus>10</ProduceAmountLv10Bonus>
       <BaseCost>100</BaseCost><ItemUpgradeCost>20,200,2000</ItemUpgradeCost></a>
    <b><Id>2</Id><ProduceAmount>7</ProduceAmount><BaseCost>1000</BaseCost><IncCostLevel>0,0</IncCostLevel></b>
    <c><Id>3</Id><BaseCost>5</BaseCost><IncCostRatio>2,2</IncCostRatio>
       <CustomIncCost>10,20,30,40,50,60,70,80,90,100,110,120,130,140,150,160,170,180,190,210</CustomIncCost></c>
    <ignored><Id>11</Id><BaseCost>1</BaseCost></ignored>
  </ItemArray>
</data>)";

// A fresh store, a balance file of the test's own in a temporary assets folder and the clock at kit::kPinnedNow.
class RerevariTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    useBalance(kBalance);
    // EveryTenthTapSaves compares the stored time with an exact text, and the absence cases add
    // their seconds to this moment.
    engine::Clock::setNow(kit::kPinnedNow);
  }
  // Not in TearDown, which restart() also runs.
  ~RerevariTest() override { engine::Clock::useSystemTime(); }

  // Call this before started(), since a model keeps the numbers it was started with. A second call
  // overwrites the file that SetUp() wrote.
  void useBalance(const std::string& xml) {
    kit::writeFile(assets_.file("Rerevari/rerevari.xml"), xml);
    engine::FileUtils::getInstance()->setAssetsRoot(assets_.path());
  }
  static void store(const std::string& key, int value) { DataManager::getInstance()->saveData(key, value, true); }
  static void store(const std::string& key, const std::string& text) {
    DataManager::getInstance()->saveData(key, text, true);
  }
  // A model started as the app would start it: init, then the absence credited.
  static Rerevari started() {
    // Only init() runs here. A test that wants the earnings of an absence calls loadLocalTime() on
    // the model it gets back.
    Rerevari model;
    model.init();
    return model;
  }
  // A model whose score is set by a stored text.
  static Rerevari withScore(long long score) {
    // Goes through the text overload because a score is 64 bits wide and the other overload takes
    // an int. The maximum score is left unset, so it starts at 0 whatever the score is.
    store("REREVARI_KEY_SCORE", std::to_string(score));
    return started();
  }

  // Lives as long as the fixture, so the balance file is still there for the model started after
  // restart().
  kit::TempFolder assets_;
};

// Ids in the file count from 1 and itemInfos from 0, so Id 3 is itemInfos[2]. Hours become seconds
// on loading: 8 * 3600 = 28800 and 2 * 3600 = 7200.
TEST_F(RerevariTest, BalanceFileFillsRootDefaultsThenItemOverrides) {
  const Rerevari model = started();
  const RerevariRes& res = model.getRes();
  EXPECT_EQ(res.baseProduceAmount, 2);
  EXPECT_EQ(res.maxSleepSecond, 28800);
  EXPECT_EQ(res.sleepFirstSecond, 7200);
  EXPECT_EQ(res.tapCost[5], 500000);
  EXPECT_EQ(res.itemInfos[0].incCostLevel[0], 3);
  EXPECT_EQ(res.itemInfos[1].incCostLevel[0], 0) << "an item's own tiers replace the root's";
  EXPECT_FLOAT_EQ(res.itemInfos[1].incCostRatio[0], 1.5f) << "the root's ratios stay where the item has none";
  EXPECT_EQ(res.itemInfos[0].upgradeUnlockLevel[1], 5);
  EXPECT_FALSE(res.itemInfos[0].hasCustomIncCost);
  EXPECT_TRUE(res.itemInfos[2].hasCustomIncCost);
  EXPECT_EQ(res.itemInfos[2].customIncCost[19], 210);
  // The balance has no item 10, so a 0 here shows that the cost of 1 given for id 11 did not land
  // in the last slot.
  EXPECT_EQ(res.itemInfos[9].baseCost, 0) << "an id outside 1 to 10 is ignored";
}

struct ProduceCase {
  const char* what;
  int level;
  long long expected;
};

class ItemProduceRate : public ::testing::TestWithParam<ProduceCase> {};

// The bonus counts full tens of levels: level 25 gives 25 * 3 + 2 * 10 = 95. The highest level
// gives 2147483647 * 3 + 214748364 * 10 = 8589934581, which no longer fits in 32 bits.
TEST_P(ItemProduceRate, IsAmountPerLevelPlusBonusPerTenLevels) {
  RerevariItemInfo info;
  info.produceAmount = 3;
  info.produceAmountLv10Bonus = 10;
  EXPECT_EQ(info.getProduceRate(GetParam().level), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemProduceRate,
                         ::testing::Values(ProduceCase{"level 0", 0, 0}, ProduceCase{"level 1 takes no bonus", 1, 3},
                                           ProduceCase{"level 9", 9, 27}, ProduceCase{"level 10 takes one", 10, 40},
                                           ProduceCase{"level 25 takes two", 25, 95},
                                           ProduceCase{"the highest level", INT_MAX, 8589934581LL}),
                         kit::CaseName());

// Two separate overflows. At level 3 there is no bonus yet, so the product of level and amount
// alone passes the range. At level 20 with an amount of 1, the two bonuses make LLONG_MAX - 1 and
// only adding the 20 goes past it.
TEST(ItemProduceRateRange, HoldsAtTheTopInsteadOfOverflowing) {
  RerevariItemInfo info;
  info.produceAmount = LLONG_MAX / 2;
  info.produceAmountLv10Bonus = LLONG_MAX / 2;
  EXPECT_EQ(info.getProduceRate(3), LLONG_MAX);
  info.produceAmount = 1;
  EXPECT_EQ(info.getProduceRate(20), LLONG_MAX);
}

TEST_F(RerevariTest, TotalProductionAddsBaseTapLevelAndItemsWithTheirHighestUpgrade) {
  store("REREVARI_KEY_ITEM_LEVEL[0]", 25);
  store("REREVARI_KEY_ITEM_LEVEL[1]", 2);
  // Saved directly because store() takes only an int or a text, and true would reach the store as
  // the int 1.
  DataManager::getInstance()->saveData("REREVARI_KEY_ITEM_UPGRADE[0][0]", true, true);
  DataManager::getInstance()->saveData("REREVARI_KEY_ITEM_UPGRADE[0][1]", true, true);
  DataManager::getInstance()->saveData("REREVARI_KEY_TAP_UPGRADE[3]", true, true);
  Rerevari model = started();
  EXPECT_EQ(model.getItemProduceRate(0), 95 * 3) << "the second upgrade's bonus, not the first's";
  EXPECT_EQ(model.getItemProduceRate(1), 14);
  EXPECT_EQ(model.getItemProduceRate(10), 0);
  EXPECT_EQ(model.getTapLevel(), 3);
  // Base 2, tap level 3 gives 40 (the third entry of TapProduceAmount), item 1 gives 95 * 3 = 285
  // and item 2 gives 2 * 7 = 14. Tap level 2 was never stored as owned: the highest owned level
  // counts.
  EXPECT_EQ(model.getTotalProduceRate(), 2 + 40 + 285 + 14);
}

struct PriceCase {
  const char* what;
  int item;
  int level;
  long long expected;
};

// RerevariTest already derives from the gtest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class RerevariPrice : public RerevariTest, public ::testing::WithParamInterface<PriceCase> {};

// The stored level is the one owned and the price is that of the next. Item 0 goes 100, 150, 225
// by the ratio 1.5, and from level 3, its first tier level, by 2, which gives 450.
TEST_P(RerevariPrice, StepsFromTheBaseCostByTierRatioOrCustomIncrement) {
  store("REREVARI_KEY_ITEM_LEVEL[" + std::to_string(GetParam().item) + "]", GetParam().level);
  EXPECT_EQ(started().getBuyItemCost(GetParam().item), GetParam().expected);
}

// Past the twenty custom increments, each step is the last one plus the ratio times the gap
// between the last two. The table ends in 190, 210, so step 21 is 210 + 2 * 20 = 250 and step 22
// is 250 + 2 * 40 = 330. The table's last gap is 20 where the others are 10, so using the wrong
// gap would show.
INSTANTIATE_TEST_SUITE_P(
    Cases, RerevariPrice,
    ::testing::Values(PriceCase{"first level costs the base", 0, 0, 100}, PriceCase{"first tier ratio", 0, 1, 150},
                      PriceCase{"first tier up to its level", 0, 2, 225}, PriceCase{"second tier ratio", 0, 3, 450},
                      PriceCase{"a tier level of 0 takes the second ratio at once", 1, 1, 2000},
                      PriceCase{"custom increments add up", 2, 2, 35},
                      PriceCase{"all twenty custom increments", 2, 20, 2115},
                      PriceCase{"21st increment grows the last step by the ratio", 2, 21, 2365},
                      PriceCase{"22nd increment", 2, 22, 2695},
                      PriceCase{"a price past the 64 bit range holds at the end", 1, 100, LLONG_MAX}),
    kit::CaseName());

TEST_F(RerevariTest, BuyingPaysThePriceAndStoresTheLevel) {
  Rerevari model = withScore(260);
  ASSERT_TRUE(model.canBuyItem(0));
  model.buyItem(0);
  model.buyItem(0);
  EXPECT_EQ(model.getScore(), 10);
  EXPECT_FALSE(model.canBuyItem(0)) << "the third level costs 225";
  EXPECT_FALSE(model.canBuyItem(-1));
  // The test never calls save(), so buyItem() itself has to store both the level and the score.
  restart();
  Rerevari again = started();
  EXPECT_EQ(again.getItem(0).level, 2);
  EXPECT_EQ(again.getScore(), 10);
  EXPECT_EQ(again.getMaxScore(), 0) << "spending never raises the maximum";
}

TEST_F(RerevariTest, UpgradesNeedTheLevelTheScoreAndNotOwningThem) {
  Rerevari model = withScore(1000);
  EXPECT_FALSE(model.canUpgradeItem(0, 0)) << "level 0 is below the unlock level 1";
  model.buyItem(0);
  ASSERT_TRUE(model.canUpgradeItem(0, 0));
  EXPECT_FALSE(model.canUpgradeItem(0, 1)) << "level 1 is below the unlock level 5";
  EXPECT_FALSE(model.canUpgradeItem(0, 3));
  model.upgradeItem(0, 0);
  EXPECT_EQ(model.getScore(), 1000 - 100 - 20);
  EXPECT_FALSE(model.canUpgradeItem(0, 0)) << "owned";
  EXPECT_EQ(model.getItemProduceRate(0), 6);
  restart();
  EXPECT_TRUE(started().getItem(0).upgrades[0]);
}

// Tap levels run from 1 to 6 while the balance lists start at 0, so level 2 uses the second
// entries: 3 taps, a cost of 50 and 10 points per tap.
TEST_F(RerevariTest, TapLevelsNeedTapsAndScore) {
  Rerevari model = withScore(60);
  EXPECT_FALSE(model.canUpgradeTap(0));
  EXPECT_FALSE(model.canUpgradeTap(7));
  EXPECT_FALSE(model.canUpgradeTap(1)) << "level 1 is always owned";
  EXPECT_FALSE(model.canUpgradeTap(2)) << "3 taps needed";
  model.tap();
  model.tap();
  model.tap();
  EXPECT_EQ(model.getScore(), 63);
  ASSERT_TRUE(model.canUpgradeTap(2));
  model.upgradeTap(2);
  EXPECT_EQ(model.getTapLevel(), 2);
  EXPECT_EQ(model.getScore(), 13);
  model.tap();
  EXPECT_EQ(model.getScore(), 23);
  EXPECT_EQ(model.getTapCount(), 4);
  // Three taps at 1 and one at 10. This total counts what taps earned, so the 50 spent does not
  // lower it.
  EXPECT_EQ(model.getTapScore(), 13);
  EXPECT_EQ(model.getTapScoreDisplay(6), "100,000");
  EXPECT_EQ(model.getTapScoreDisplay(7), "0");
  restart();
  EXPECT_EQ(started().getTapLevel(), 2);
}

TEST_F(RerevariTest, EveryTenthTapSaves) {
  Rerevari model = started();
  for (int i = 0; i < 9; ++i) model.tap();
  EXPECT_EQ(storedText("REREVARI_KEY_TAP_COUNT"), "absent");
  model.tap();
  EXPECT_EQ(storedText("REREVARI_KEY_TAP_COUNT"), "10");
  EXPECT_EQ(storedText("REREVARI_KEY_SCORE"), "10");
  EXPECT_EQ(storedText("REREVARI_KEY_LOCAL_TIME"), "1700000000");
}

// Each frame earns 0.4, so dropping the fraction per frame would leave the score at 0 forever. The
// 0.2 left after three frames and the next 0.8 make the second point.
TEST_F(RerevariTest, ProductionCarriesFractionsBetweenFrames) {
  Rerevari model = started();
  for (int frame = 0; frame < 3; ++frame) model.processAddScore(0.2f);
  EXPECT_EQ(model.getScore(), 1) << "2 per second over 0.6 s is 1.2";
  for (int frame = 0; frame < 2; ++frame) model.processAddScore(0.2f);
  EXPECT_EQ(model.getScore(), 2);
  EXPECT_EQ(model.getMaxScore(), 2);
}

// The third frame outlasts the fever, so it has to be split: 0.5 s at 4 plus 0.5 s at 2 gives 3.
// The displayed rate includes the doubling while the fever lasts.
TEST_F(RerevariTest, FeverDoublesProductionForItsLength) {
  Rerevari model = started();
  model.enableFever();
  EXPECT_EQ(model.getTotalProduceRateDisplay(), "4");
  std::vector<long long> gains;
  for (float dt : {1.0f, 1.5f, 1.0f, 1.0f}) {
    const long long before = model.getScore();
    model.processAddScore(dt);
    gains.push_back(model.getScore() - before);
  }
  // 3 s of fever: 1 s doubled, 1.5 s doubled, then 0.5 s of the last second doubled, then none.
  EXPECT_EQ(gains, (std::vector<long long>{4, 6, 3, 2}));
  EXPECT_EQ(model.getTotalProduceRateDisplay(), "2");
}

// Frames of 0.25 s add up exactly in binary, so the countdown reaches exactly 0 after 20 frames
// and the save comes with the 21st. By then 5.25 s have earned 10.5, stored as 10.
TEST_F(RerevariTest, FrameUpdateCountsWholeSecondsAndSavesEveryFiveSeconds) {
  Rerevari model = started();
  for (int frame = 0; frame < 18; ++frame) model.process(0.25f);
  EXPECT_EQ(model.getTotalTime(), 4) << "4.5 s played";
  EXPECT_EQ(storedText("REREVARI_KEY_SCORE"), "absent");
  model.process(0.25f);
  model.process(0.25f);
  EXPECT_EQ(storedText("REREVARI_KEY_SCORE"), "absent") << "the countdown is at 0, not below";
  model.process(0.25f);
  EXPECT_EQ(storedText("REREVARI_KEY_SCORE"), "10");
  EXPECT_EQ(storedText("REREVARI_KEY_TOTAL_TIME"), "5");
}

struct SleepCase {
  const char* what;
  const char* balance;
  std::int64_t away;
  long long expected;
};

class RerevariSleep : public RerevariTest, public ::testing::WithParamInterface<SleepCase> {};

// The time is saved at the pinned moment and the clock moved only afterwards, so the difference is
// exactly the case's absence.
TEST_P(RerevariSleep, EarnsFullRateThenDividedUpToTheMaximum) {
  useBalance(GetParam().balance);
  started().saveLocalTime();
  restart();
  engine::Clock::setNow(kit::kPinnedNow + GetParam().away);
  Rerevari model = started();
  EXPECT_EQ(model.loadLocalTime(), GetParam().expected);
}

// These balances give no base amount, and the model then produces 1 per second, so the expected
// earnings can be read as seconds.
const char kEightTwoThree[] =
    "<data><MaxSleepHour>8</MaxSleepHour><SleepFirstHour>2</SleepFirstHour>"
    "<SleepRatio>3</SleepRatio></data>";
const char kNoFullRate[] = "<data><MaxSleepHour>8</MaxSleepHour><SleepRatio>4</SleepRatio></data>";
const char kNoDivisor[] = "<data><MaxSleepHour>8</MaxSleepHour><SleepFirstHour>2</SleepFirstHour></data>";

// Ten hours are cut to 8: 7200 s at the full rate, then 21600 / 3 = 7200 more, 14400 in all.
// Without a full rate part, 4000 s give 4000 / 4 = 1000.
INSTANTIATE_TEST_SUITE_P(
    Cases, RerevariSleep,
    ::testing::Values(SleepCase{"ten hours hold at the maximum", kEightTwoThree, 36000, 14400},
                      SleepCase{"within the full rate part", kEightTwoThree, 3600, 3600},
                      SleepCase{"a clock set back counts as no absence", kEightTwoThree, -600, 0},
                      SleepCase{"no full rate part divides all of it", kNoFullRate, 4000, 1000},
                      SleepCase{"a divisor of 0 earns only the full rate part", kNoDivisor, 36000, 7200},
                      SleepCase{"a divisor of 0 without a full rate part earns nothing", "<data/>", 36000, 0}),
    kit::CaseName());

TEST_F(RerevariTest, NoSaveYetMeansNoAbsence) {
  engine::Clock::setNow(kit::kPinnedNow + 3600);
  EXPECT_EQ(started().loadLocalTime(), 0);
}

TEST_F(RerevariTest, StoredProgressSurvivesARestart) {
  Rerevari model = withScore(40);
  model.enableFever();
  for (int i = 0; i < 3; ++i) model.tap();
  model.addScore(1000, false);
  for (int frame = 0; frame < 6; ++frame) model.process(0.25f);
  // Three taps and 1.5 s reach neither the tenth-tap save nor the five-second one, so the state
  // has to be saved by hand.
  model.save();
  restart();
  Rerevari again = started();
  // The clock has not moved since the save, so this adds nothing to the score checked below.
  again.loadLocalTime();
  // 40 stored, 3 taps, 1000 added and 1.5 s of doubled production at 2 per second.
  EXPECT_EQ(again.getScore(), 1049);
  EXPECT_EQ(again.getMaxScore(), 1009) << "the stored 40 was never earned";
  EXPECT_EQ(again.getTapCount(), 3);
  EXPECT_EQ(again.getTapScore(), 3);
  EXPECT_EQ(again.getTotalTime(), 1);
  EXPECT_FLOAT_EQ(again.getFeverTime(), 1.5f);
}

TEST_F(RerevariTest, StoredNumbersPastTheRangeHoldAtTheEnd) {
  store("REREVARI_KEY_SCORE", std::string("99999999999999999999999"));
  store("REREVARI_KEY_MAX_SCORE", std::string("-99999999999999999999999"));
  store("REREVARI_KEY_TAP_COUNT", std::string("not a number"));
  Rerevari model = started();
  EXPECT_EQ(model.getScore(), LLONG_MAX);
  EXPECT_EQ(model.getMaxScore(), LLONG_MIN);
  EXPECT_EQ(model.getTapCount(), 0);
  model.addScore(5, false);
  EXPECT_EQ(model.getScore(), LLONG_MAX);
  // The maximum grows by the amount added and is not raised to the current score, which is already
  // at LLONG_MAX here.
  EXPECT_EQ(model.getMaxScore(), LLONG_MIN + 5);
}

struct GroupingCase {
  const char* what;
  long long value;
  const char* symbol;
  const char* expected;
};

class NumberWithSymbol : public ::testing::TestWithParam<GroupingCase> {};

// The sign must not count as a digit, or -123 would become "-,123". The lowest value has no
// positive counterpart in 64 bits, so simply negating it would overflow.
TEST_P(NumberWithSymbol, PutsTheSymbolBetweenGroupsOfThree) {
  EXPECT_EQ(Rerevari::getNumStringWithSymbol(GetParam().value, GetParam().symbol), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberWithSymbol,
    ::testing::Values(GroupingCase{"seven digits", 1234567, ",", "1,234,567"},
                      GroupingCase{"three digits", 999, ",", "999"}, GroupingCase{"zero", 0, ",", "0"},
                      GroupingCase{"four digits", 1000, ",", "1,000"},
                      GroupingCase{"a longer symbol", 1234567, " . ", "1 . 234 . 567"},
                      GroupingCase{"negative sign outside the groups", -123456, ",", "-123,456"},
                      GroupingCase{"negative three digits", -123, ",", "-123"},
                      GroupingCase{"the lowest value", LLONG_MIN, ",", "-9,223,372,036,854,775,808"}),
    kit::CaseName());

// Hours are neither padded nor wrapped into days; minutes and seconds take two digits.
TEST(RerevariTimeString, IsHoursMinutesSeconds) {
  EXPECT_EQ(Rerevari::getTimeString(3725), "1:02:05");
  EXPECT_EQ(Rerevari::getTimeString(0), "0:00:00");
  EXPECT_EQ(Rerevari::getTimeString(360000), "100:00:00");
}
}  // namespace

namespace {
// The shipped balance played by a player who never taps and buys, whenever the score allows, the affordable
// item with the most production per score spent.
TEST_F(RerevariTest, ShippedBalanceBuysTheFirstItemInSecondsAndTheTenthAfterHours) {
  engine::FileUtils::getInstance()->setAssetsRoot(kit::sourceDir() + "/assets");
  Rerevari model = started();
  std::vector<long long> firstBought(Rerevari::kItemCount, -1);
  long long second = 0;
  // Ends the loop when the tenth item is out of reach. Its entry then stays at -1 and the checks
  // below fail with the curve as their message.
  constexpr long long kGiveUpSecond = 6 * 3600;
  while (firstBought.back() < 0 && second < kGiveUpSecond) {
    int best = -1;
    double bestValue = 0.0;
    for (int i = 0; i < Rerevari::kItemCount; ++i) {
      if (!model.canBuyItem(i)) continue;
      const double value = static_cast<double>(model.getRes().itemInfos[i].produceAmount) / model.getBuyItemCost(i);
      // Testing best < 0 first lets an item with a value of 0 be chosen too. On a tie the lower
      // index stays.
      if (best < 0 || value > bestValue) {
        best = i;
        bestValue = value;
      }
    }
    if (best >= 0) {
      model.buyItem(best);
      if (firstBought[best] < 0) firstBought[best] = second;
      // A purchase takes no game time, but it changes the score and a price, so the choice is made
      // anew within the same second.
      continue;
    }
    model.processAddScore(1.0f);
    ++second;
  }
  std::string curve;
  for (int i = 0; i < Rerevari::kItemCount; ++i) {
    curve += "item " + std::to_string(i + 1) + " first bought at " + Rerevari::getTimeString(firstBought[i]) + "\n";
  }
  std::printf("%s", curve.c_str());
  EXPECT_GT(firstBought.front(), 0) << curve;
  EXPECT_LT(firstBought.front(), 30) << curve;
  EXPECT_GT(firstBought.back(), 90 * 60) << curve;
  EXPECT_LT(firstBought.back(), 5 * 3600) << curve;
  for (int i = 1; i < Rerevari::kItemCount; ++i) EXPECT_GT(firstBought[i], firstBought[i - 1]) << curve;
}
}  // namespace
