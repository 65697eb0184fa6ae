/*
 * Checks the Game context: how it starts from the stored values and a provided catalogue, how it
 * answers for mode, language, number format and screen size, when it asks for ads, and how it is
 * torn down. A kit supplies the store, device and screen around the game and records the ad calls
 * and opened links that the tests read back. Game is a single shared instance, so tests that care
 * about the start build the kit with startGame off, prepare their data and then call
 * Game::getInstance(). Another start needs Game::destroyInstance() first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "engine/platform/FileUtils.h"
#include "frame/Game.h"
#include "rules/CollectionManager.h"
#include "rules/FoodManager.h"
#include "rules/Player.h"
#include "services/DataManager.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/GameKit.h"

namespace {

TEST(GameTest, GetInstanceStartsOnceAndBuildsTheRulesFromTheStore) {
  kit::GameKit::Options unstarted;
  unstarted.startGame = false;
  kit::GameKit kit(unstarted);
  // Saved before the first getInstance(), since the start-up is what reads them. The two values
  // differ, so a mix-up of the keys would show.
  DataManager::getInstance()->saveData("KEY_DIE_COUNT", 3, true);
  DataManager::getInstance()->saveData("ANOTHER_FOOD_LEFT", 7, true);

  Game* first = Game::getInstance();
  // Equal pointers alone would not reveal a start-up that ran twice on the same object; an
  // unchanged number of ad calls does.
  const std::size_t callsAfterStart = kit.adCalls().size();
  EXPECT_EQ(first, Game::getInstance());
  EXPECT_EQ(kit.adCalls().size(), callsAfterStart) << "a second getInstance() ran the start-up again";

  EXPECT_EQ(first->getMode(), GameMode::Unknown);
  EXPECT_EQ(first->getDieCount(), 3);
  EXPECT_EQ(first->getPlayer()->getAnotherFoodCount(), 7);
  ASSERT_EQ(first->getFoodManager()->getAllFoods().size(), 7u);
  EXPECT_NE(first->getCollectionManager()->getCollection(0, 0), nullptr);
}

// A catalogue a platform read already is taken once, and only for the file the game would read itself.
TEST(GameTest, StartUpTakesAProvidedCatalogueOfItsOwnFileOnce) {
  kit::GameKit::Options unstarted;
  unstarted.startGame = false;
  kit::GameKit kit(unstarted);
  // The provided catalogue is matched by this full path, not by the short name in kFoodDataFile.
  const std::string file = engine::FileUtils::getInstance()->fullPathForFilename(Game::kFoodDataFile);
  ASSERT_FALSE(file.empty());
  // One empty category is enough to tell this catalogue from the seven categories of the game's
  // own file.
  auto oneCategory = [] {
    auto foods = std::make_unique<FoodManager>();
    foods->addCategory({});
    return foods;
  };

  Game::provideFoodData(file, oneCategory());
  EXPECT_EQ(Game::getInstance()->getFoodManager()->getAllFoods().size(), 1u);
  // Without this the next getInstance() would return the running game and its one-category
  // catalogue.
  Game::destroyInstance();
  EXPECT_EQ(Game::getInstance()->getFoodManager()->getAllFoods().size(), 7u) << "taken twice";
  Game::destroyInstance();

  Game::provideFoodData(file + ".elsewhere", oneCategory());
  EXPECT_EQ(Game::getInstance()->getFoodManager()->getAllFoods().size(), 7u) << "taken from another file";
}

TEST(GameTest, ModesAnswerTheirQueries) {
  kit::GameKit kit;
  Game& game = kit.game();
  struct Expected {
    GameMode mode;
    bool debug, cheat, hint;
  };
  // All modes are set on the same game, so a query left over from the mode before also fails: Hint
  // follows DebugAndCheat and must answer false to both debug and cheat.
  for (const Expected& expected :
       {Expected{GameMode::Cheat, false, true, false}, Expected{GameMode::Debug, true, false, false},
        Expected{GameMode::DebugAndCheat, true, true, false}, Expected{GameMode::Hint, false, false, true},
        Expected{GameMode::Release, false, false, false}}) {
    game.setMode(expected.mode);
    SCOPED_TRACE(gameModeName(static_cast<int>(expected.mode)));
    EXPECT_EQ(game.isDebugMode(), expected.debug);
    EXPECT_EQ(game.isCheatMode(), expected.cheat);
    EXPECT_EQ(game.isHintMode(), expected.hint);
  }
  EXPECT_TRUE(kit.logged("mode:Release"));
}

struct Grouping {
  const char* what;
  int64_t value;
  const char* text;
};

class DecimalString : public testing::TestWithParam<Grouping> {};

TEST_P(DecimalString, GroupsDigitsByThreesFromTheRight) {
  EXPECT_EQ(Game::getDecimalString(GetParam().value), GetParam().text);
}

// The cases sit at the edges of the grouping. 999 and 1000 lie on either side of the first comma,
// 100000 fills its leading group and must not start with a comma, and -123 must not become
// "-,123". INT64_MAX has 19 digits, which gives a leading group of one digit and six full groups.
INSTANTIATE_TEST_SUITE_P(Cases, DecimalString,
                         testing::Values(Grouping{"zero", 0, "0"}, Grouping{"three digits", 999, "999"},
                                         Grouping{"four digits", 1000, "1,000"},
                                         Grouping{"six digits", 100000, "100,000"},
                                         Grouping{"seven digits", 1234567, "1,234,567"},
                                         Grouping{"largest", INT64_MAX, "9,223,372,036,854,775,807"},
                                         Grouping{"negative", -1234, "-1,234"},
                                         Grouping{"negative three digits", -123, "-123"}),
                         kit::CaseName());

kit::GameKit::Options framed(engine::Size pixels) {
  kit::GameKit::Options options;
  options.framePixels = pixels;
  return options;
}

TEST(GameTest, MetricsAndTallScreenFollowTheVisibleArea) {
  {
    // The inner block ends this kit before the next one is built, because the metrics are static
    // members of Game. The centre is half the visible area: 640 / 2 = 320 and 1138 / 2 = 569.
    kit::GameKit kit(framed({640, 1138}));
    EXPECT_TRUE(Game::isTallScreenSize());
    EXPECT_FLOAT_EQ(Game::SCREEN_SIZE.height, 1138.0f);
    EXPECT_FLOAT_EQ(Game::SCREEN_CENTER.x, 320.0f);
    EXPECT_FLOAT_EQ(Game::SCREEN_CENTER.y, 569.0f);
  }
  // Twice the base width at two by three: SCREEN_SIZE stays in design units, 640 x 960, while
  // SCREEN_GL_SIZE gives the pixels, 1280 x 1920.
  kit::GameKit kit(framed({1280, 1920}));
  EXPECT_FALSE(Game::isTallScreenSize());
  EXPECT_FLOAT_EQ(Game::SCREEN_SIZE.width, 640.0f);
  EXPECT_FLOAT_EQ(Game::SCREEN_SIZE.height, 960.0f);
  EXPECT_FLOAT_EQ(Game::SCREEN_GL_SIZE.width, 1280.0f);
  EXPECT_FLOAT_EQ(Game::SCREEN_GL_SIZE.height, 1920.0f);
  EXPECT_FLOAT_EQ(Game::SCREEN_BASE_SIZE.width, 640.0f);
}

TEST(GameTest, LanguageIsJapaneseOnlyOnAJapaneseDevice) {
  for (int language : {engine::kLanguageEnglish, engine::kLanguageFrench, engine::kLanguageJapanese}) {
    // This override holds for the whole process, so the test ends by returning to the
    // environment's language.
    engine::Application::setCurrentLanguage(language);
    EXPECT_EQ(Game::getLanguage(), language == engine::kLanguageJapanese ? "ja" : "en") << "language " << language;
  }
  engine::Application::useEnvironmentLanguage();
}

TEST(GameTest, EverySecondDeathShowsAnInterstitial) {
  kit::GameKit kit(kit::GameKit::English);
  std::vector<int> shownAfter;
  for (int call = 1; call <= 5; ++call) {
    kit.game().showInterstitial();
    // The count is a running total. Calls 2 and 4 show an ad, which gives 0, 1, 1, 2, 2.
    shownAfter.push_back(kit.adCallCount("showAdmobInterstitial(2)"));
  }
  EXPECT_EQ(shownAfter, (std::vector<int>{0, 1, 1, 2, 2}));
}

TEST(GameTest, ResumeInterstitialAsksTheManagerEveryTime) {
  kit::GameKit kit(kit::GameKit::English);
  // Unlike showInterstitial(), the first call already shows an ad and none is skipped.
  kit.game().showResumeInterstitial();
  kit.game().showResumeInterstitial();
  EXPECT_EQ(kit.adCallCount("showAdmobInterstitial(2)"), 2);
}

TEST(GameTest, ReviewOpensTheStorePageOfTheGame) {
  kit::GameKit kit;
  kit.game().review();
  EXPECT_EQ(kit.openedLinks(),
            (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.lorvane.mirelo4"}));
}

TEST(GameTest, DestroyInstanceTearsDownWhatItStarted) {
  kit::GameKit kit;
  kit.game();
  Game::destroyInstance();
  EXPECT_FALSE(Game::hasInstance());
  // A new start over the same store reads what the first one left.
  DataManager::getInstance()->saveData("KEY_DIE_COUNT", 4, true);
  // No game is left at this point, so kit.game() starts a new one. The 4 was saved between the two
  // games and can only have come in through that start.
  EXPECT_EQ(kit.game().getDieCount(), 4);
}

}  // namespace
