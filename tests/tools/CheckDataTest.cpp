/*
 * Runs the catalogue checker through runTool() and judges it by exit code and output: 0 with an
 * "ok" line for a good catalogue, 1 with lines of the form path:line: message for problems, 2 for
 * wrong usage. Broken catalogues are made by replacing text in one clean fixture, so each case
 * states only its difference. The expected line number is computed from the changed text, so
 * adding lines to the fixture does not upset the cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/platform/FileUtils.h"
#include "tests/kit/TempFolder.h"
#include "tests/tools/RunTool.h"

namespace {

const char kChecker[] = "mirelo4-check-data";

// Throws when the fixture is absent, which GoogleTest reports as a failure of the running test; an
// empty text would surface later as a misleading one.
std::string fixture() {
  std::string path = kit::sourceDir() + "/tests/tools/fixtures/catalogue.xml";
  std::optional<std::string> text = engine::FileUtils::readFile(path);
  if (!text) throw std::runtime_error("fixture " + path + " not found");
  return *text;
}

// The search resumes behind the inserted text, so a replacement may contain find itself, as in the
// CategoryTwice case, without looping for ever. find must not be empty.
std::string replacedEverywhere(std::string text, const std::string& find, const std::string& replacement) {
  for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + replacement.size())) {
    text.replace(at, find.size(), replacement);
  }
  return text;
}

// 1-based line of the first occurrence, 0 when absent.
int lineOf(const std::string& text, const std::string& what) {
  size_t at = text.find(what);
  if (at == std::string::npos) return 0;
  return 1 + int(std::count(text.begin(), text.begin() + at, '\n'));
}

// Prefix and message must stand in the same output line, so the right message under a wrong line
// number does not count.
bool reports(const std::string& output, const std::string& prefix, const std::string& message) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix, 0) == 0 && line.find(message) != std::string::npos) return true;
  }
  return false;
}

std::string written(const kit::TempFolder& folder, const std::string& text) {
  std::string path = folder.file("catalogue.xml");
  // The temporary stream is flushed and closed at the end of the statement, before the checker
  // opens the path.
  std::ofstream(path) << text;
  return path;
}

TEST(CheckData, ShippedCataloguesAreClean) {
  for (const char* file : {"sample.xml", "sample_en.xml"}) {
    tools_test::ToolRun run = tools_test::runTool(kChecker, {kit::sourceDir() + "/assets/data/" + file});
    EXPECT_EQ(run.exitCode, 0) << file << "\n" << run.output;
    // Leaves out the number of foods, so the shipped catalogues can gain foods without a change
    // here.
    EXPECT_NE(run.output.find("ok, 7 categories"), std::string::npos) << file << "\n" << run.output;
  }
}

// The fault cases rest on this one: if the fixture had a problem of its own, exit code 1 would not
// show that the planted fault was found.
TEST(CheckData, FixtureIsClean) {
  kit::TempFolder folder;
  tools_test::ToolRun run = tools_test::runTool(kChecker, {written(folder, fixture())});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("ok, 7 categories, 8 foods"), std::string::npos) << run.output;
}

// One fault written into the clean fixture: every occurrence of find becomes replacement, and the checker must
// name the line holding reportedAt.
struct BrokenCatalogue {
  // Becomes the test's name, so it must be unique and consist of letters and digits.
  const char* rule;
  // Replaced wherever it occurs, so it carries enough context to hit what is meant: "data>"
  // changes the opening and the closing tag together, while FieldMissing adds the following
  // <stomach>35 to pick out one food. Line breaks and indentation must match the fixture's.
  const char* find;
  const char* replacement;
  // Looked up in the broken text, first occurrence. A missing element has no line of its own, so
  // its case names the food or parent element, such as <chestnut> or <data>.
  const char* reportedAt;
  const char* message;
};

class CheckDataFault : public testing::TestWithParam<BrokenCatalogue> {};

TEST_P(CheckDataFault, IsReportedAtItsLine) {
  const BrokenCatalogue& fault = GetParam();
  std::string text = replacedEverywhere(fixture(), fault.find, fault.replacement);
  // After an edit of the fixture, find may match nothing; the checker would then be run on a clean
  // file.
  ASSERT_NE(text, fixture()) << "the fault was not written: " << fault.find << " is not in the fixture";
  int line = lineOf(text, fault.reportedAt);
  // lineOf() gives 0 for an absent text, and no report could match that number.
  ASSERT_NE(line, 0) << fault.reportedAt << " is not in the broken fixture";

  kit::TempFolder folder;
  std::string path = written(folder, text);
  tools_test::ToolRun run = tools_test::runTool(kChecker, {path});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  // Other reports are allowed beside the expected one, since one replacement may break more than
  // one rule.
  EXPECT_TRUE(reports(run.output, path + ":" + std::to_string(line) + ": ", fault.message))
      << "expected line " << line << " to report \"" << fault.message << "\"; got:\n"
      << run.output;
}

// Some expected values are derived. 4294967336 is 2^32 + 40, so 32 bits of it leave 40, the number
// the message names. D would be the fourth group where EatDoneTxt has three. The bands are
// numbered from 0 but reported from 1, so an emptied band3 is group 4. CategoryTwice puts a line
// break before the second <FoodArray6>, which gives the repeat a line number different from that
// of the original's closing tag.
const BrokenCatalogue kFaults[] = {
    {"NotWellFormed", "</FoodArray3>", "</FoodArray33>", "<FoodArray3>",
     "not well-formed XML (XML_ERROR_MISMATCHED_ELEMENT, XMLElement name=FoodArray3)"},
    {"RootIsNotData", "data>", "catalogue>", "<catalogue>", "the root element must be <data>, not <catalogue>"},
    {"CategoryMissing", "FoodArray4", "FoodArrayFour", "<data>", "no <FoodArray4>"},
    {"CategoryTwice", "</FoodArray6>", "</FoodArray6>\n<FoodArray6></FoodArray6>", "<FoodArray6></FoodArray6>",
     "<FoodArray6> appears again"},
    {"IdOutOfOrder", "<Id>2</Id>", "<Id>3</Id>", "<Id>3</Id>", "has Id 3; Ids must run 1, 2, 3... in file order"},
    {"FieldMissing", "<riskRange>3</riskRange>\n      <stomach>35", "<stomach>35", "<chestnut>",
     "food 2 of FoodArray1 (chestnut) has no <riskRange>"},
    {"FieldTwice", "<stomach>35</stomach>", "<stomach>35</stomach><stomach>40</stomach>", "<stomach>35</stomach>",
     "<stomach> appears again"},
    {"NumberWithText", "<risk>7</risk>", "<risk>7%</risk>", "<risk>7%</risk>",
     "<risk> holds \"7%\", not a whole number; the game would read 7"},
    {"NumberTooLarge", "<stamina>40</stamina>", "<stamina>4294967336</stamina>", "<stamina>4294967336</stamina>",
     "the game would read 40"},
    {"DeathPictureMissing", "<deathimage3>4</deathimage3>", "", "<chestnut>", "has no <deathimage3>"},
    {"CauseOfDeathEmpty", "<causeOfDeath2>it burst in the fire</causeOfDeath2>", "<causeOfDeath2></causeOfDeath2>",
     "<causeOfDeath2></causeOfDeath2>", "has an empty <causeOfDeath2>"},
    {"EatTxtNotCapital", "<eatTxt>B</eatTxt>", "<eatTxt>b</eatTxt>", "<eatTxt>b</eatTxt>",
     "must be one capital letter"},
    {"EatTxtTwoLetters", "<eatTxt>B</eatTxt>", "<eatTxt>BB</eatTxt>", "<eatTxt>BB</eatTxt>", "must be one capital"},
    {"EatTxtWithoutGroup", "<eatTxt>B</eatTxt>", "<eatTxt>D</eatTxt>", "<eatTxt>D</eatTxt>",
     "names no group; EatDoneTxt has 3 groups (A to C)"},
    {"EatDoneGroupEmpty", "<B><t>Crunchy.</t></B>", "<B></B>", "<B></B>", "group 2 (B) of EatDoneTxt has no texts"},
    {"IncidenceMissing", "<incidence>low</incidence>", "", "<chestnut>", "has no <incidence>"},
    {"IncidenceWithSpaces", "<incidence>low</incidence>", "<incidence>low </incidence>", "<incidence>low </incidence>",
     "has spaces around it"},
    {"FoodClassOutOfRange", "<foodCategory>2</foodCategory>", "<foodCategory>7</foodCategory>",
     "<foodCategory>7</foodCategory>", "a class from 1 to 6"},
    {"FoodClassZero", "<foodCategory>2</foodCategory>", "<foodCategory>0</foodCategory>",
     "<foodCategory>0</foodCategory>", "a class from 1 to 6"},
    {"RiskBandMissing", "<band6><t>Certain death.</t></band6>", "", "<RiskTxt>",
     "RiskTxt has 6 groups; the game expects 7"},
    {"RiskBandEmpty", "<band3><t>Risky.</t></band3>", "<band3></band3>", "<band3></band3>",
     "group 4 of RiskTxt has no texts"},
    {"StatusGroupExtra", "</hungry>", "</hungry><extra><t>?</t></extra>", "<StateTxt>",
     "StateTxt has 4 groups; the game expects 3"},
    {"TextTableMissing", "StateTxt", "StatusTxt", "<data>", "no <StateTxt>"},
    {"RiskAbove100", "<risk>7</risk>", "<risk>101</risk>", "<risk>101</risk>",
     "<risk> is 101; it must be 0 to 100 (a risk is a percentage)"},
    {"NegativeRiskRange", "<riskRange>3</riskRange>", "<riskRange>-3</riskRange>", "<riskRange>-3</riskRange>",
     "<riskRange> is -3; it must be 0 to 100"},
    {"DeathPictureThatDoesNotExist", "<deathimage1>11</deathimage1>", "<deathimage1>13</deathimage1>",
     "<deathimage1>13</deathimage1>", "<deathimage1> is 13; it must be 0 to 12"},
    {"NegativeTaruPower", "<turupowerpoint>1</turupowerpoint>", "<turupowerpoint>-1</turupowerpoint>",
     "<turupowerpoint>-1</turupowerpoint>", "<turupowerpoint> is -1; it must be 0 or more"},
    {"DayZero", "<daysToAppeared>2</daysToAppeared>", "<daysToAppeared>0</daysToAppeared>",
     "<daysToAppeared>0</daysToAppeared>", "<daysToAppeared> is 0; it must be 1 to 99"},
    {"IncidenceTypo", "<incidence>high</incidence>", "<incidence>hgih</incidence>", "<incidence>hgih</incidence>",
     "incidence \"hgih\" is none of \"high\", \"low\" and \"normal\""},
    {"NoFoodOnDayOne", "<daysToAppeared>1</daysToAppeared>", "<daysToAppeared>2</daysToAppeared>", "<data>",
     "no food of FoodArray1 to FoodArray6 can appear on day 1"},
    {"FallbackIsNotNothingFound", "<daysToAppeared>99</daysToAppeared>", "<daysToAppeared>1</daysToAppeared>",
     "<nothing>", "its daysToAppeared must be 99"},
};

// Names each case by its rule, so a failure reads
// Faults/CheckDataFault.IsReportedAtItsLine/RiskAbove100 instead of ending in an index.
INSTANTIATE_TEST_SUITE_P(Faults, CheckDataFault, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<BrokenCatalogue>& info) { return info.param.rule; });

// Text tables are checked before the foods; the report still reads top to bottom.
TEST(CheckData, ReportsEveryProblemInLineOrder) {
  // The two faults lie in different parts of the file: an Id in a food and an emptied status text.
  std::string text = replacedEverywhere(fixture(), "<Id>2</Id>", "<Id>5</Id>");
  text = replacedEverywhere(text, "<full><t>Full.</t></full>", "<full></full>");
  kit::TempFolder folder;
  std::string path = written(folder, text);
  tools_test::ToolRun run = tools_test::runTool(kChecker, {path});
  EXPECT_EQ(run.exitCode, 1);
  size_t id = run.output.find(path + ":" + std::to_string(lineOf(text, "<Id>5</Id>")) + ":");
  size_t status = run.output.find(path + ":" + std::to_string(lineOf(text, "<full></full>")) + ":");
  ASSERT_NE(id, std::string::npos) << run.output;
  // Needed before the comparison: npos is the largest size_t, so a missing status report would
  // pass as coming later.
  ASSERT_NE(status, std::string::npos) << run.output;
  EXPECT_LT(id, status) << run.output;
  // The total also shows that neither fault brings a second report with it.
  EXPECT_NE(run.output.find("2 problems"), std::string::npos) << run.output;
}

TEST(CheckData, UsageErrorsSayWhatToPass) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  // The two-file case expects the usage text although no test writes those files, so the arguments
  // must be counted before one is opened. Options are refused with one dash as with two.
  const Case cases[] = {
      {{}, "usage: mirelo4-check-data FILE"},
      {{"one.xml", "two.xml"}, "usage: mirelo4-check-data FILE"},
      {{"/no/such/catalogue.xml"}, "food data file /no/such/catalogue.xml not found or not readable; pass"},
      {{kit::sourceDir() + "/assets/data"}, "/assets/data is a folder; pass the food data file in it"},
      {{"--strict"}, "mirelo4-check-data: unknown option --strict"},
      {{"-v"}, "unknown option -v"},
  };
  for (const Case& c : cases) {
    tools_test::ToolRun run = tools_test::runTool(kChecker, c.arguments);
    // 2 is kept apart from 1, which means that a catalogue was checked and has problems.
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

}  // namespace
