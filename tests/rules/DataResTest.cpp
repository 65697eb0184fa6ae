/*
 * Feeds small XML texts to DataRes and checks the FoodManager that comes out: the foods by
 * category, the text tables and the screen texts. Most tests go through load or loadFirstArray,
 * which run a loader of their own and hand back only the manager, so nothing is carried from one
 * test to the next. The log sink is shared by the whole process, and the one test that replaces it
 * puts it back. The last test reads two real catalogue files instead and compares them position by
 * position.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Log.h"
#include "rules/DataRes.h"
#include "tests/kit/TempFolder.h"

namespace {
// The loader is gone when this returns, so the manager is taken out of it rather than borrowed
// with getFoodManager.
std::unique_ptr<FoodManager> load(const std::string& xml) {
  DataRes loader;
  loader.loadXMLText(xml);
  return loader.takeFoodManager();
}

std::unique_ptr<FoodManager> loadFirstArray(const std::string& entries) {
  return load("<data><FoodArray1>" + entries + "</FoodArray1></data>");
}

// The values differ from one another where they can, so that a value read into the wrong member
// shows up. The entry has no element for its array number, and its foodCategory of 4 is not the
// number of the array the first test puts it in.
const char kFullEntry[] = R"(<food>
  <foodCategory>4</foodCategory><eatTxt>C</eatTxt><Id>1</Id><name> きのこ </name>
  <risk>30</risk><riskRange>10</riskRange><stomach>-20</stomach><stamina>35</stamina>
  <incidence>low</incidence><daysToAppeared>5</daysToAppeared>
  <causeOfDeath1>first</causeOfDeath1><causeOfDeath2>second</causeOfDeath2><causeOfDeath3>third</causeOfDeath3>
  <deathimage1>2</deathimage1><deathimage2>9</deathimage2><deathimage3>0</deathimage3>
  <turupowerpoint>3</turupowerpoint><costToClose>60</costToClose><unknown>ignored</unknown>
</food>)";

TEST(DataResTest, EntryReadsEveryElementIntoItsMember) {
  auto manager = load(std::string("<data><FoodArray3>") + kFullEntry + "</FoodArray3></data>");
  ASSERT_TRUE(manager);
  const FoodInfo& food = *manager->getAllFoods()[2].foods.at(0);
  // The number comes from the element name FoodArray3, which is also why the food is found at
  // index 2; the entry's own foodCategory stays 4.
  EXPECT_EQ(food.arrayNumber, 3);
  EXPECT_EQ(food.foodCategory, 4);
  EXPECT_EQ(food.eatTxt, "C");
  EXPECT_EQ(food.Id, 1);
  // The spaces around a text are part of it and must survive the parser.
  EXPECT_EQ(food.name, " きのこ ");
  EXPECT_EQ(food.risk, 30);
  EXPECT_EQ(food.riskRange, 10);
  EXPECT_EQ(food.stomach, -20);
  EXPECT_EQ(food.stamina, 35);
  EXPECT_EQ(food.incidence, "low");
  // No element holds the draw weight: it follows from the incidence, 1 for "low" here and 2 when
  // the incidence is missing.
  EXPECT_EQ(food.drawWeight, 1);
  EXPECT_EQ(food.daysToAppeared, 5);
  EXPECT_EQ(food.causesOfDeath, (std::array<std::string, 3>{"first", "second", "third"}));
  EXPECT_EQ(food.deathImages, (std::array<int, 3>{2, 9, 0}));
  EXPECT_EQ(food.turupowerpoint, 3);
  EXPECT_EQ(food.costToClose, 60);
}

// Fields are read in the catalogue's order in one pass; any other order, a repeated field or one missing reads
// as a search for the first element of each name would.
TEST(DataResTest, EachFieldIsItsFirstElementInAnyOrder) {
  // The first food has its Id ahead of its category and repeats two fields: foodCategory 2 then 5
  // gives 2, and risk 1 then 2 gives 1. The second repeats its very first field, has stomach
  // before name, and leaves out risk.
  auto manager = loadFirstArray(
      "<food><Id>7</Id><risk>1</risk><foodCategory>2</foodCategory><foodCategory>5</foodCategory><eatTxt>E</eatTxt>"
      "<name>a</name><risk>2</risk><costToClose>9</costToClose></food>"
      "<food><foodCategory>3</foodCategory><foodCategory>4</foodCategory><eatTxt>F</eatTxt><Id>8</Id>"
      "<stomach>6</stomach><name>b</name></food>");
  ASSERT_TRUE(manager);
  const std::vector<FoodInfo*> foods = manager->getAllFoods()[0].foods;
  ASSERT_EQ(foods.size(), 2u);
  EXPECT_EQ(foods[0]->foodCategory, 2);
  EXPECT_EQ(foods[0]->eatTxt, "E");
  EXPECT_EQ(foods[0]->Id, 7);
  EXPECT_EQ(foods[0]->name, "a");
  EXPECT_EQ(foods[0]->risk, 1);
  EXPECT_EQ(foods[0]->costToClose, 9);
  EXPECT_EQ(foods[1]->foodCategory, 3);
  EXPECT_EQ(foods[1]->eatTxt, "F");
  EXPECT_EQ(foods[1]->Id, 8);
  EXPECT_EQ(foods[1]->name, "b");
  EXPECT_EQ(foods[1]->stomach, 6);
  // An absent risk reads 0, not the 1 of the food before it.
  EXPECT_EQ(foods[1]->risk, 0);
}

// The entry has risk 30 with range 10, yet currentRisk stays 0: loading makes no draw, so the
// values that belong to a particular day are still at their defaults.
TEST(DataResTest, LoadedEntryStartsWithNoRolledRiskOrCause) {
  auto manager = loadFirstArray(kFullEntry);
  const FoodInfo& food = *manager->getAllFoods()[0].foods.at(0);
  EXPECT_EQ(food.currentRisk, 0);
  EXPECT_EQ(food.deathCause, "");
  EXPECT_FALSE(manager->hasAvailableFood);
}

TEST(DataResTest, EntryWithoutElementsReadsZerosAndEmptyTexts) {
  auto manager = loadFirstArray("<food/>");
  const FoodInfo& food = *manager->getAllFoods()[0].foods.at(0);
  EXPECT_EQ(food.arrayNumber, 1);
  EXPECT_EQ(food.Id, 0);
  EXPECT_EQ(food.risk, 0);
  EXPECT_EQ(food.name, "");
  EXPECT_EQ(food.incidence, "");
  // An unknown or empty incidence still gives a weight, so such a food is not shut out of a
  // weighted draw by a zero.
  EXPECT_EQ(food.drawWeight, 2);
  EXPECT_EQ(food.causesOfDeath, (std::array<std::string, 3>{}));
  EXPECT_EQ(food.deathImages, (std::array<int, 3>{}));
}

// The XML comment between two entries must not count as an entry, or the second Id would move to
// index 2.
TEST(DataResTest, EntriesAreTakenInDocumentOrderWhateverTheirElementNames) {
  auto manager = loadFirstArray("<apple><Id>1</Id></apple><!-- note --><x><Id>2</Id></x><food><Id>3</Id></food>");
  std::vector<FoodInfo*> foods = manager->getAllFoods()[0].foods;
  ASSERT_EQ(foods.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(foods[i]->Id, i + 1);
}

struct RiskCase {
  const char* text;
  int risk;
};

TEST(DataResTest, RiskTextConvertsLikeADecimalIntegerKeepingTheLow32Bits) {
  // Text without digits gives 0 and a leading space is skipped. 4294967298 is 2^32 + 2, so its low
  // 32 bits are 2; 2147483648 is 2^31, which becomes the lowest int. That value is written as
  // -2147483647 - 1 because the literal 2147483648 does not fit an int.
  const RiskCase cases[] = {{"abc", 0}, {" 15", 15}, {"-5", -5}, {"4294967298", 2}, {"2147483648", -2147483647 - 1}};
  for (const RiskCase& c : cases) {
    auto manager = loadFirstArray(std::string("<food><risk>") + c.text + "</risk></food>");
    EXPECT_EQ(manager->getAllFoods()[0].foods.at(0)->risk, c.risk) << c.text;
  }
}

TEST(DataResTest, AlwaysSevenCategoriesAndMissingOnesAreEmpty) {
  auto manager = load(
      "<data><FoodArray2><f/><f/></FoodArray2><FoodArray7><f/></FoodArray7><FoodArray8><f/>"
      "</FoodArray8></data>");
  std::vector<Food> categories = manager->getAllFoods();
  ASSERT_EQ(categories.size(), 7u);
  // FoodArray2 and FoodArray7 fill indexes 1 and 6. FoodArray8 lies past the seven and must add
  // neither an eighth category nor a food to another one.
  const size_t sizes[] = {0, 2, 0, 0, 0, 0, 1};
  for (size_t c = 0; c < 7; ++c) {
    EXPECT_EQ(categories[c].foods.size(), sizes[c]) << "category " << c;
    EXPECT_EQ(categories[c].name, "Food");
  }
  // The number follows the element name, not the count of arrays present: this is the second array
  // in the text and still gets 7.
  EXPECT_EQ(categories[6].foods[0]->arrayNumber, 7);
}

TEST(DataResTest, LoadingLogsTheNumberOfCategories) {
  std::vector<std::string> lines;
  engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  load("<data/>");
  // The sink refers to the local vector, so it has to be removed before that vector goes; a later
  // log line would otherwise write into a dead object.
  engine::setLogSink({});
  EXPECT_EQ(lines, std::vector<std::string>{"foodvector:7"});
}

// Groups are found by position, so the empty second group has to stay as an empty list; dropping
// it would move "r2" from index 2 to 1. An empty text inside a group likewise stays as "".
TEST(DataResTest, TextTablesKeepGroupPositionsAndEmptyGroups) {
  auto manager = load(R"(<data>
    <RiskTxt><g><t>r0a</t><t>r0b</t></g><g/><g><t>r2</t><t></t></g></RiskTxt>
    <EatDoneTxt><a><t>e0</t></a></EatDoneTxt>
    <StateTxt><g><t> s0 </t></g><g><t>s1</t></g><g><t>s2</t></g></StateTxt>
  </data>)");
  using Table = FoodManager::TextTable;
  EXPECT_EQ(manager->riskTexts, (Table{{"r0a", "r0b"}, {}, {"r2", ""}}));
  EXPECT_EQ(manager->eatDoneTexts, (Table{{"e0"}}));
  EXPECT_EQ(manager->stateTexts, (Table{{" s0 "}, {"s1"}, {"s2"}}));
}

// A screen text is taken from the first child element. HomeTxt has bare text but no child and so
// reads as empty, while GameTxt ignores its second child.
TEST(DataResTest, MissingTablesAndScreenTextsAreEmpty) {
  auto manager = load("<data><HomeTxt>no child</HomeTxt><GameTxt><t>今日も生きる</t><t>second</t></GameTxt></data>");
  EXPECT_TRUE(manager->riskTexts.empty());
  EXPECT_TRUE(manager->eatDoneTexts.empty());
  EXPECT_TRUE(manager->stateTexts.empty());
  EXPECT_EQ(manager->homeText, "");
  EXPECT_EQ(manager->recordText, "");
  EXPECT_EQ(manager->gameText, "今日も生きる");
}

// The lists hold a word among the numbers and items that are empty; neither may stop the load or
// disturb the food array that comes after them.
TEST(DataResTest, NumberListsAreReadWithoutChangingTheCatalogue) {
  auto manager = load(
      "<data><IntArray>1,2,3,4,5,6,7</IntArray><FloatArray>0.5,x</FloatArray>"
      "<LongLongArray>,,,</LongLongArray><FoodArray1><f/></FoodArray1></data>");
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->getAllFoods()[0].foods.size(), 1u);
}

// The food array itself is well formed; the root's name alone decides that no manager is built.
TEST(DataResTest, NothingIsBuiltWithoutADataRoot) {
  DataRes loader;
  loader.loadXMLText("<catalogue><FoodArray1><f/></FoodArray1></catalogue>");
  EXPECT_EQ(loader.getFoodManager(), nullptr);
}

TEST(DataResTest, TakingTheCatalogueLeavesTheLoaderEmpty) {
  DataRes loader;
  loader.loadXMLText("<data/>");
  // The address is kept so that the check can tell a handed-over object from a copy.
  FoodManager* built = loader.getFoodManager();
  std::unique_ptr<FoodManager> taken = loader.takeFoodManager();
  EXPECT_EQ(taken.get(), built);
  EXPECT_EQ(loader.getFoodManager(), nullptr);
}
}  // namespace

namespace {
// A file that cannot be opened gives an empty text, which has no data root; the test's check for
// two managers then stops it before anything is read from them.
std::unique_ptr<FoodManager> shippedCatalogue(const std::string& file) {
  std::ifstream in(kit::sourceDir() + "/assets/data/" + file);
  std::stringstream text;
  text << in.rdbuf();
  return load(text.str());
}

// Gives the shape of a table without its words, which differ between languages: groups of two,
// none and one text give 2, 0, 1.
std::vector<std::size_t> groupSizes(const FoodManager::TextTable& table) {
  std::vector<std::size_t> sizes;
  for (const auto& group : table) sizes.push_back(group.size());
  return sizes;
}
}  // namespace

// The English catalogue is the Japanese one in other words: the collection, the stored progress and the draw
// address foods by position, so a device that changes language must meet the same foods with the same numbers.
TEST(DataResTest, TheShippedCataloguesHoldTheSameFoodsInBothLanguages) {
  std::unique_ptr<FoodManager> japanese = shippedCatalogue("sample.xml");
  std::unique_ptr<FoodManager> english = shippedCatalogue("sample_en.xml");
  ASSERT_TRUE(japanese && english);
  const auto& ja = japanese->getAllFoods();
  const auto& en = english->getAllFoods();
  // The sizes are asserted, not just expected, here and for the foods of each category, because
  // the loops index the English lists by the Japanese sizes.
  ASSERT_EQ(ja.size(), en.size());
  for (std::size_t c = 0; c < ja.size(); ++c) {
    ASSERT_EQ(ja[c].foods.size(), en[c].foods.size()) << "category " << c;
    for (std::size_t f = 0; f < ja[c].foods.size(); ++f) {
      const FoodInfo& a = *ja[c].foods[f];
      const FoodInfo& b = *en[c].foods[f];
      // Incidence and eatTxt are texts, but they steer the rules rather than being shown in a
      // language, so they must be equal too. Names and causes are left out and checked separately.
      auto numbers = [](const FoodInfo& food) {
        return std::make_tuple(food.arrayNumber, food.Id, food.foodCategory, food.risk, food.riskRange, food.stomach,
                               food.stamina, food.incidence, food.daysToAppeared, food.eatTxt, food.deathImages,
                               food.turupowerpoint, food.costToClose);
      };
      EXPECT_TRUE(numbers(a) == numbers(b)) << a.name << " / " << b.name;
      EXPECT_NE(a.name, b.name) << "category " << c << " food " << f << " is not translated";
      for (std::size_t n = 0; n < a.causesOfDeath.size(); ++n) {
        // The wording cannot be compared, only whether a cause is present: a slot filled in one
        // language and empty in the other would leave a death without its text.
        EXPECT_EQ(a.causesOfDeath[n].empty(), b.causesOfDeath[n].empty()) << b.name << " cause " << n;
      }
    }
  }
  EXPECT_EQ(groupSizes(japanese->riskTexts), groupSizes(english->riskTexts));
  EXPECT_EQ(groupSizes(japanese->eatDoneTexts), groupSizes(english->eatDoneTexts));
  EXPECT_EQ(groupSizes(japanese->stateTexts), groupSizes(english->stateTexts));
  EXPECT_FALSE(english->homeText.empty() || english->recordText.empty() || english->gameText.empty());
}
