/*
 * Runs fillTemplate over a table of formats, values and expected texts. The cases fix the rule
 * that plain %d, %i and %s slots take the values in order, that %% gives one percent sign, and
 * that other conversions are copied as they stand.
 */
#include "services/TemplateText.h"

#include <gtest/gtest.h>

#include "tests/kit/CaseName.h"

namespace {

struct TemplateCase {
  const char* what;
  std::string format;
  std::vector<TemplateValue> values;
  std::string expected;
};

class FillTemplate : public testing::TestWithParam<TemplateCase> {};

TEST_P(FillTemplate, FillsOnlyTheExpectedSlots) {
  EXPECT_EQ(fillTemplate(GetParam().format, GetParam().values), GetParam().expected);
}

// In the wrong-kind case %s meets the number 5 and stays as text, and 5 is kept for the %d after
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillTemplate,
    testing::Values(
        TemplateCase{"day and food in order", "%d日目、「%s」", {12LL, std::string("きのこ")}, "12日目、「きのこ」"},
        TemplateCase{"i slot is a number", "day %i", {7LL}, "day 7"},
        TemplateCase{"percent sign doubled", "100%% %d", {3LL}, "100% 3"},
        TemplateCase{"more slots than values", "%d %s %d", {1LL, std::string("a")}, "1 a %d"},
        TemplateCase{"wrong kind stays literal and keeps its value", "%s then %d", {5LL}, "%s then 5"},
        TemplateCase{"pointer and store conversions are literal", "%p %n %x %d", {2LL}, "%p %n %x 2"},
        TemplateCase{"widths and flags are literal", "%05d %-s %.3s", {9LL, std::string("t")}, "%05d %-s %.3s"},
        TemplateCase{"a percent at the end", "50%", {}, "50%"},
        TemplateCase{"a value with slots in it is not read again", "%s!", {std::string("%d %s")}, "%d %s!"}),
    kit::CaseName());

}  // namespace
