/*
 * Follows the game screen through a day: the morning transition, the choice to eat or leave, the
 * result and the step to the next day. The tests work with a seeded draw, so foods, comments and
 * vitals can be compared with exact values. Where a limit matters they write the vitals or the
 * food directly and replay the transition, instead of playing until the values come up. Checks are
 * made both right after a tap, when the game state has changed, and later, when the labels have
 * faded in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/HitTest.h"
#include "frame/Game.h"
#include "rules/Collection.h"
#include "rules/CollectionManager.h"
#include "rules/FoodInfo.h"
#include "rules/FoodManager.h"
#include "rules/Player.h"
#include "scenes/game/GameScene.h"
#include "services/AudioManager.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/Readback.h"
#include "tests/scenes/game/GameSceneFixture.h"

namespace {

const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kBlack(0, 0, 0);
// A vital above 100. It is a different green from the one below, which marks a change that adds to
// a vital.
const engine::Color3B kVitalGreen(23, 109, 0);
const engine::Color3B kGainGreen(37, 137, 6);

class GameSceneDayTest : public testing::Test {
 protected:
  // Starts a transition on the open screen with these vitals, as a new day would.
  void morningWith(int stomach, int stamina) {
    // The vitals go first, because updateFoodLabel() puts them on the screen; set afterwards, they
    // would leave the old values showing.
    f.player().stomach = stomach;
    f.player().stamina = stamina;
    f.screen().updateFoodLabel();
    f.screen().playTransitionAnimation();
    f.finishTransition();
  }

  GameSceneFixture f;
};

// Seed 1, leaving the food every day: the wanderer starves on day 3.
TEST_F(GameSceneDayTest, ASeededRunShowsEachMorning) {
  struct Morning {
    const char* food;
    const char* risk;
    const char* comment;
    const char* stomach;
    engine::Color3B stomachColor;
    const char* stamina;
    engine::Color3B staminaColor;
    const char* character;
    bool warning;
  };
  // Leaving costs 40 of each vital: 50 and 100 become 10 and 60, then 0 and 20, as the stomach
  // stops at 0. On day 3 an empty stomach would cost 80 stamina with only 20 left, so the warning
  // shows.
  const std::vector<Morning> mornings = {
      {"闇なべ", "35%", "なんだかあやしい気がする…。", "50", kRed, "100", kBlack, "human_3_1.png", false},
      {"ハンバーガー", "2%", "どう見てもふつうの食べ物だ。", "10", kRed, "60", kBlack, "human_4_2.png", false},
      {"タンポポ", "0%", "これなら安心して食べられそう。", "0", kRed, "20", kRed, "human_4_1.png", true},
  };
  f.open();
  for (std::size_t i = 0; i < mornings.size(); ++i) {
    const Morning& morning = mornings[i];
    SCOPED_TRACE("day " + std::to_string(i + 1));
    f.finishTransition();
    EXPECT_EQ(f.text("dayNumber"), std::to_string(i + 1));
    EXPECT_EQ(f.text("foodName"), morning.food);
    EXPECT_EQ(f.text("riskValue"), morning.risk);
    EXPECT_EQ(f.text("comment"), morning.comment);
    EXPECT_EQ(f.text("stomachValue"), morning.stomach);
    EXPECT_EQ(f.textColor("stomachValue"), morning.stomachColor);
    EXPECT_EQ(f.textColor("stomachCaption"), morning.stomachColor);
    EXPECT_EQ(f.text("staminaValue"), morning.stamina);
    EXPECT_EQ(f.textColor("staminaValue"), morning.staminaColor);
    EXPECT_EQ(f.picture("character"), morning.character);
    EXPECT_EQ(f.shownAndOpaque("warning"), morning.warning);
    // Checked on mornings without a warning too: the label keeps its text and is hidden by its
    // opacity.
    EXPECT_EQ(f.text("warning"), f.kit.game().getFoodManager()->gameText);
    EXPECT_TRUE(f.enabled("eat"));
    EXPECT_TRUE(f.enabled("dontEat"));
    // The last morning is not left, because that would starve the wanderer and bring the death
    // screen instead of a next day.
    if (i + 1 < mornings.size()) {
      f.leave();
      f.kit.tapNamed("nextDay");
    }
  }
}

TEST_F(GameSceneDayTest, TheTransitionShowsEachPartAtItsTime) {
  f.open();
  struct Moment {
    double at;
    std::vector<const char*> shown;
    std::vector<const char*> notYet;
  };
  // Moments lie 0.05 seconds around the steps at 1, 1.5, 2 and 2.5 seconds, to catch a part that
  // comes early or late. Keep them in rising order, since playUntil() cannot go back.
  const std::vector<Moment> moments = {
      {0.95, {}, {"foodName", "riskValue", "stomachValue", "comment", "eat"}},
      {1.05, {"foodName", "riskCaption", "riskValue"}, {"stomachValue", "staminaCaption", "comment"}},
      {1.55, {"stomachCaption", "stomachValue", "staminaCaption", "staminaValue"}, {"comment"}},
      {2.05, {"comment"}, {"eat", "taruPowerCount"}},
      {2.55, {"eat", "dontEat", "taruPowerCount"}, {}},
  };
  for (const Moment& moment : moments) {
    f.playUntil(moment.at);
    SCOPED_TRACE("at " + std::to_string(moment.at));
    for (const char* name : moment.shown) EXPECT_TRUE(f.shownAndOpaque(name)) << name;
    // Wants an opacity of exactly 0, so a part that has begun to fade in too early fails as well.
    for (const char* name : moment.notYet) EXPECT_EQ(kit::shownOpacity(f.kit.named(name)), 0) << name;
  }
  EXPECT_FALSE(f.screen().getIsBusy());
  EXPECT_TRUE(f.enabled("eat"));
}

struct PictureCase {
  const char* what;
  int stomach;
  std::vector<std::string> pictures;  // one of these
};

class CharacterPicture : public GameSceneDayTest, public testing::WithParamInterface<PictureCase> {};

TEST_P(CharacterPicture, FollowsTheStomach) {
  f.open();
  morningWith(GetParam().stomach, 100);
  // The screen may pick any picture of a stomach's group, so the one shown is looked up in the
  // list of those allowed.
  EXPECT_THAT(GetParam().pictures, testing::Contains(f.picture("character")));
}

// 30 and 31, like 100 and 101, lie on the two sides of a change of picture.
INSTANTIATE_TEST_SUITE_P(Cases, CharacterPicture,
                         testing::Values(PictureCase{"stomach 30", 30, {"human_4_1.png", "human_4_2.png"}},
                                         PictureCase{"stomach 31", 31, {"human_3_1.png", "human_3_2.png"}},
                                         PictureCase{"stomach 100", 100, {"human_1.png"}},
                                         PictureCase{"stomach 101", 101, {"human_2_1.png", "human_2_2.png"}}),
                         kit::CaseName());

struct WarningCase {
  const char* what;
  int stomach;
  int stamina;
  bool shown;
};

class StarvingWarning : public GameSceneDayTest, public testing::WithParamInterface<WarningCase> {};

// The warning depends on what refusing would leave. An empty stomach costs 80 stamina, so 80 ends
// at 0 and warns while 81 keeps 1; with food in the stomach the cost is 40, which moves the limit
// to 40 and 41.
TEST_P(StarvingWarning, ShowsWhenNotEatingWouldStarve) {
  f.open();
  morningWith(GetParam().stomach, GetParam().stamina);
  EXPECT_EQ(kit::shownOpacity(f.kit.named("warning")), GetParam().shown ? 255 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StarvingWarning,
                         testing::Values(WarningCase{"empty stomach stamina 80", 0, 80, true},
                                         WarningCase{"empty stomach stamina 81", 0, 81, false},
                                         WarningCase{"stomach 10 stamina 40", 10, 40, true},
                                         WarningCase{"stomach 10 stamina 41", 10, 41, false}),
                         kit::CaseName());

// Needs no open screen, as the colour comes from a static function. 50 is the last red value and
// 100 the last black one.
TEST(GameSceneColors, VitalsAreRedBlackOrGreen) {
  EXPECT_EQ(GameScene::getStringColor(50), kRed);
  EXPECT_EQ(GameScene::getStringColor(51), kBlack);
  EXPECT_EQ(GameScene::getStringColor(100), kBlack);
  EXPECT_EQ(GameScene::getStringColor(101), kVitalGreen);
}

TEST_F(GameSceneDayTest, ALongFoodNameUsesTheSmallLabel) {
  f.open();
  f.finishTransition();
  struct NameCase {
    const char* name;
    const char* shown;
    const char* transparent;
  };
  // Both names go through the same screen, so the second round also proves that the label used in
  // the first has been hidden again.
  for (const NameCase& name : {NameCase{"りんご", "foodName", "foodNameSmall"},
                               NameCase{"とてもながいなまえのたべもの", "foodNameSmall", "foodName"}}) {
    f.food().name = name.name;
    f.screen().updateFoodLabel();
    f.screen().playTransitionAnimation();
    f.finishTransition();
    EXPECT_TRUE(f.shownAndOpaque(name.shown)) << name.name;
    EXPECT_EQ(kit::shownOpacity(f.kit.named(name.transparent)), 0) << name.name;
  }
}

TEST_F(GameSceneDayTest, EatingShowsTheGainsThenTheNewVitals) {
  f.open();
  f.finishTransition();
  f.food().currentRisk = 0;
  f.kit.tapNamed("eat");
  EXPECT_TRUE(f.screen().getIsBusy());
  EXPECT_EQ(f.text("headline"), "食べた");
  // The change labels get their text at the tap but stay transparent until about a second later,
  // so text and opacity are checked separately.
  EXPECT_EQ(f.text("stomachChange"), "+70");
  EXPECT_EQ(f.text("staminaChange"), "+60");
  EXPECT_EQ(f.textColor("stomachChange"), kGainGreen);
  EXPECT_EQ(f.text("resultText"), "くさい！鼻がもげそう！");

  f.kit.advance(0.55);
  EXPECT_TRUE(f.shownAndOpaque("headline"));
  EXPECT_TRUE(f.shownAndOpaque("resultText"));
  EXPECT_EQ(f.text("stomachValue"), "50") << "the morning's value until the change shows";
  EXPECT_EQ(kit::shownOpacity(f.kit.named("stomachChange")), 0);

  f.kit.advance(0.5);
  EXPECT_TRUE(f.shownAndOpaque("stomachChange"));
  EXPECT_TRUE(f.shownAndOpaque("staminaChange"));
  EXPECT_EQ(f.text("stomachValue"), "120");
  EXPECT_EQ(f.textColor("stomachValue"), kVitalGreen);
  // 100 + 60 would be 160, but stamina stops at 150. The label with the change still says +60.
  EXPECT_EQ(f.text("staminaValue"), "150");
  EXPECT_FALSE(f.enabled("nextDay"));

  f.kit.advance(0.5);
  EXPECT_TRUE(f.shownAndOpaque("nextDay"));
  EXPECT_TRUE(f.enabled("nextDay"));
  EXPECT_FALSE(f.screen().getIsBusy());
  // The points of the food that this seed draws on day 1.
  EXPECT_EQ(f.screen().getRun().earnedTaruPower, 3);
}

TEST_F(GameSceneDayTest, AFoodThatTakesAVitalShowsItsLossWithItsSign) {
  f.open();
  f.finishTransition();
  f.food().currentRisk = 0;
  // A negative value brings its own minus, while a gain needs a plus put in front; one food with
  // both covers the two forms.
  f.food().stomach = -10;
  f.food().stamina = 20;
  f.kit.tapNamed("eat");
  EXPECT_EQ(f.text("stomachChange"), "-10");
  EXPECT_EQ(f.text("staminaChange"), "+20");
}

struct LeaveCase {
  const char* what;
  int stomach;
  int stamina;
  const char* stomachChange;
  const char* staminaChange;
};

class LeavingTheFood : public GameSceneDayTest, public testing::WithParamInterface<LeaveCase> {};

// The case with an empty stomach starts at 150 stamina because it loses 80: the player keeps 70
// and the day ends normally.
TEST_P(LeavingTheFood, ShowsTheDrainsInRed) {
  f.open();
  morningWith(GetParam().stomach, GetParam().stamina);
  f.leave();
  EXPECT_FALSE(f.player().isDead);
  EXPECT_EQ(f.text("headline"), "食べなかった");
  EXPECT_EQ(f.text("stomachChange"), GetParam().stomachChange);
  EXPECT_EQ(f.text("staminaChange"), GetParam().staminaChange);
  EXPECT_EQ(f.textColor("staminaChange"), kRed);
  EXPECT_FALSE(f.text("resultText").empty());
  EXPECT_TRUE(f.enabled("nextDay"));
}

// On an empty stomach the label still shows -40, although there is nothing left to take, and the
// stamina drain doubles from 40 to 80.
INSTANTIATE_TEST_SUITE_P(Cases, LeavingTheFood,
                         testing::Values(LeaveCase{"food in the stomach", 50, 100, "-40", "-40"},
                                         LeaveCase{"empty stomach", 0, 150, "-40", "-80"}),
                         kit::CaseName());

TEST_F(GameSceneDayTest, ADayOfNothingFoundDrainsTwentyWithoutAChoice) {
  // With every food switched off the draw finds nothing.
  Game& game = f.kit.game();
  // Must be done before open(), which draws the first food. Foods without a collection entry are
  // passed over, and the assertion after opening confirms that the draw found nothing.
  for (const Food& category : game.getFoodManager()->getAllFoods()) {
    for (const FoodInfo* food : category.foods) {
      if (Collection* entry = game.getCollectionManager()->getCollection(food->arrayNumber - 1, food->Id - 1)) {
        entry->setNoEat(true);
      }
    }
  }
  f.open();
  ASSERT_TRUE(f.screen().getRun().isNothingFoundDay());
  // The result plays from the opening on, with no tap: 50 and 100 have already dropped by 20,
  // while the value labels are checked only once it has finished.
  EXPECT_TRUE(f.screen().getIsBusy());
  EXPECT_EQ(f.player().stomach, 30);
  EXPECT_EQ(f.player().stamina, 80);
  EXPECT_EQ(f.text("headline"), "何もみつけられなかった");
  // Drawn to fit the paper, and the wanderer looks hungry (a stomach of 30), not as the morning left him.
  EXPECT_LE(engine::worldBox(f.kit.named("headline")).size.width, 570.0f);
  // Compares only the start of the name, since the hungry wanderer has two pictures.
  EXPECT_EQ(f.picture("character").rfind("human_4_", 0), 0u) << f.picture("character");
  EXPECT_EQ(f.text("stomachChange"), "-20");
  EXPECT_EQ(f.text("staminaChange"), "-20");
  EXPECT_EQ(f.textColor("stomachChange"), kRed);
  EXPECT_FALSE(f.enabled("eat"));
  EXPECT_FALSE(f.enabled("taruPower"));

  f.kit.advance(1.5);
  EXPECT_TRUE(f.shownAndOpaque("foodPicture"));
  EXPECT_TRUE(f.enabled("nextDay"));
  EXPECT_EQ(f.text("stomachValue"), "30");
  EXPECT_EQ(f.text("staminaValue"), "80");
}

TEST_F(GameSceneDayTest, ASecondTapOnEatOnlyPlaysTheSound) {
  f.open();
  f.finishTransition();
  f.food().currentRisk = 0;
  f.kit.tapNamed("eat");
  // Cleared between the two taps, so the list below belongs to the second one alone. The stomach
  // is read here too, after the first meal has been added.
  f.clearSounds();
  const int stomach = f.player().stomach;
  // The menu is disabled by the first tap, so the second reaches the button's operation only this way.
  f.screen().eatBtnCallback();
  EXPECT_EQ(f.soundsPlayed(), std::vector<std::string>{"sounds/S321-1014.mp3"});
  EXPECT_EQ(f.player().stomach, stomach);
  f.kit.advance(1.5);
  // 3 and not 6: the second call came while the screen was busy and credited nothing more.
  EXPECT_EQ(f.screen().getRun().earnedTaruPower, 3);
}

TEST_F(GameSceneDayTest, NextDayDrawsTheNextDaysFood) {
  f.open();
  f.finishTransition();
  f.eat(0);
  f.clearSounds();
  f.kit.tapNamed("nextDay");
  EXPECT_EQ(f.soundsPlayed(), std::vector<std::string>{"sounds/S391-022.mp3"});
  EXPECT_EQ(f.screen().getRun().day, 2);
  EXPECT_EQ(f.text("dayNumber"), "2");
  // The run that leaves its food gets ハンバーガー on day 2. Eating on day 1 brings another food, so the
  // draw depends on the earlier choice as well as on the seed.
  EXPECT_EQ(f.text("foodName"), "さくらんぼ");
  // Taken back at once, so the button cannot skip the new day before its food has been dealt with.
  EXPECT_FALSE(f.enabled("nextDay"));
}

TEST_F(GameSceneDayTest, TheSoundSwitchTurnsAudioOffAndOn) {
  f.open();
  f.clearSounds();
  f.kit.tapNamed("sound");
  EXPECT_FALSE(AudioManager::getInstance()->getAudio());
  EXPECT_EQ(f.picture("sound"), "btn_header_sound_off.png");
  f.kit.tapNamed("sound");
  EXPECT_TRUE(AudioManager::getInstance()->getAudio());
  EXPECT_EQ(f.picture("sound"), "btn_header_sound_on.png");
  // Two taps leave one sound, because the switch's own tap sound is silenced while audio is off.
  EXPECT_EQ(f.soundsPlayed(), std::vector<std::string>{"sounds/S391-022.mp3"});
}

}  // namespace
