/*
 * Checks the big-number type through its public face: assignment from integers and digit text,
 * both printed forms, arithmetic, comparison and unit names. A number is kept as groups of digits,
 * three to a group in the thousand type and four in the myriad type, and the type is one shared
 * setting rather than part of a number. The case tables therefore hold functions, not numbers: the
 * test body sets the type first and only then calls the function, so the digits are split under
 * the right type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "idle/RerevariNumber.h"
#include "tests/kit/CaseName.h"

namespace {

// The unit type is shared by every number; each test starts from and leaves the thousand type.
class RerevariNumberTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so a myriad case cannot change how the next test's numbers
  // are split.
  void TearDown() override { RerevariNumber::setUnitType(UnitSeparatorThousand); }
};

// Goes through assignment on a default number, so each case covers operator= as well. A literal 0
// picks this overload, because a standard conversion to long long beats the user-defined one to
// std::string.
RerevariNumber number(long long value) {
  RerevariNumber n;
  n = value;
  return n;
}

// Takes numbers too long for 64 bits, and texts with leading zeros or no digits at all.
RerevariNumber number(const std::string& digits) {
  RerevariNumber n;
  n = digits;
  return n;
}

// The groups from the lowest up to the highest above 0.
std::vector<int> groupsOf(const RerevariNumber& n) {
  std::vector<int> groups;
  // The bound is inclusive and the largest index of zero is 0, so zero gives {0} and not an empty
  // list. 1234567 in thousands gives {567, 234, 1}.
  for (int i = 0; i <= n.getLargestUnitIndex(); ++i) groups.push_back(n.getValue(i));
  return groups;
}

struct TextCase {
  const char* what;
  UnitSeparatorType type;
  // A plain function pointer, so the lambdas in the table cannot capture; the long digit strings
  // they use have to stay at namespace scope.
  RerevariNumber (*make)();
  std::vector<int> groups;
  std::string plain;
  int unitCount;
  std::string withUnits;
};

class RerevariNumberText : public RerevariNumberTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(RerevariNumberText, AssignsGroupsAndPrintsBothForms) {
  const TextCase& c = GetParam();
  // Must come before make(): 123456789 splits into {6789, 2345, 1} only while the myriad type is
  // set.
  RerevariNumber::setUnitType(c.type);
  const RerevariNumber n = c.make();
  EXPECT_EQ(groupsOf(n), c.groups);
  EXPECT_EQ(n.toString(), c.plain);
  EXPECT_EQ(n.toStringWithUnit(c.unitCount), c.withUnits);
}

// A value in the top group and zeros below it.
std::vector<int> topGroupOnly(int value) {
  std::vector<int> groups(RerevariNumber::kGroupCount, 0);
  groups.back() = value;
  return groups;
}
// The top group has index 31, so a digit in it is followed by 31 * 3 = 93 zeros in thousands and
// 31 * 4 = 124 in myriads.
const std::string kNinetyThreeZeros(93, '0');
const std::string kHundredTwentyFourZeros(124, '0');

// The unit count is taken from the top group down: 1234567 with 2 gives 1M234K and drops 567. A
// count of 0 still prints one group, and a count above the number of groups prints them all. A
// zero group is padded in the plain form but left out with units, so 1000005 gives 1M5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RerevariNumberText,
    ::testing::Values(
        TextCase{"thousands two units", UnitSeparatorThousand, [] { return number(1234567); }, {567, 234, 1},
                 "1234567", 2, "1M234K"},
        TextCase{"thousands more units than groups", UnitSeparatorThousand, [] { return number(1234567); },
                 {567, 234, 1}, "1234567", 5, "1M234K567"},
        TextCase{"a count of 0 prints the top group", UnitSeparatorThousand, [] { return number(1234567); },
                 {567, 234, 1}, "1234567", 0, "1M"},
        TextCase{"zero group prints as 000 and is skipped with units", UnitSeparatorThousand,
                 [] { return number(1000005); }, {5, 0, 1}, "1000005", 3, "1M5"},
        TextCase{"myriads", UnitSeparatorMyriad, [] { return number(123456789); }, {6789, 2345, 1}, "123456789", 3,
                 "1億2345万6789"},
        TextCase{"myriad zero group prints as 0000", UnitSeparatorMyriad, [] { return number(100000003); },
                 {3, 0, 1}, "100000003", 3, "1億3"},
        TextCase{"zero thousands", UnitSeparatorThousand, [] { return RerevariNumber(); }, {0}, "0", 3, "0"},
        TextCase{"zero myriads", UnitSeparatorMyriad, [] { return number(0); }, {0}, "0", 3, "0"},
        TextCase{"a negative value is 0", UnitSeparatorThousand, [] { return number(-5); }, {0}, "0", 1, "0"},
        TextCase{"the largest 64 bit value", UnitSeparatorThousand, [] { return number(9223372036854775807LL); },
                 {807, 775, 854, 36, 372, 223, 9}, "9223372036854775807", 2, "9b223a"},
        TextCase{"text with leading zeros", UnitSeparatorThousand, [] { return number(std::string("0012345")); },
                 {345, 12}, "12345", 3, "12K345"},
        TextCase{"myriad text cut from the right", UnitSeparatorMyriad,
                 [] { return number(std::string("123456789")); }, {6789, 2345, 1}, "123456789", 1, "1億"},
        TextCase{"text without digits reads 0", UnitSeparatorThousand, [] { return number(std::string("abc")); },
                 {0}, "0", 1, "0"},
        TextCase{"the top thousand unit", UnitSeparatorThousand, [] { return number("1" + kNinetyThreeZeros); },
                 topGroupOnly(1), "1" + kNinetyThreeZeros, 1, "1aa"},
        TextCase{"the top myriad unit", UnitSeparatorMyriad, [] { return number("7" + kHundredTwentyFourZeros); },
                 topGroupOnly(7), "7" + kHundredTwentyFourZeros, 1, "7恵"}),
    kit::CaseName());
}  // namespace

namespace {
struct ArithmeticCase {
  const char* what;
  UnitSeparatorType type;
  RerevariNumber (*result)();
  const char* expected;
};

class RerevariNumberArithmetic : public RerevariNumberTest, public ::testing::WithParamInterface<ArithmeticCase> {};

TEST_P(RerevariNumberArithmetic, GivesTheExactDigits) {
  // The type is set before result() builds its operands, since both must be split the same way.
  RerevariNumber::setUnitType(GetParam().type);
  EXPECT_EQ(GetParam().result().toString(), GetParam().expected);
}

// Fills all 32 groups of three digits, so adding 1 carries through every group and out of the top,
// leaving 0.
const std::string kNinetySixNines(96, '9');

// Multiplication works group by group. For 1234567 * 1.5 the top group gives 1.5, whose half comes
// down as 500 and joins 234 * 1.5 = 351 to make 851; the lowest gives 850.5, cut to 850, hence
// 1851850.
INSTANTIATE_TEST_SUITE_P(
    Cases, RerevariNumberArithmetic,
    ::testing::Values(
        ArithmeticCase{"add carries one group", UnitSeparatorThousand, [] { return number(999) + 1; }, "1000"},
        ArithmeticCase{"add carries through groups", UnitSeparatorThousand, [] { return number(999999) + number(1); },
                       "1000000"},
        ArithmeticCase{"add in place", UnitSeparatorThousand, [] { return number(1234) += 8766; }, "10000"},
        ArithmeticCase{"myriad add carries", UnitSeparatorMyriad, [] { return number(9999) + 1; }, "10000"},
        ArithmeticCase{"carry out of the top group is lost", UnitSeparatorThousand,
                       [] { return number(kNinetySixNines) + 1; }, "0"},
        ArithmeticCase{"subtract borrows through groups", UnitSeparatorThousand, [] { return number(1000000) - 1; },
                       "999999"},
        ArithmeticCase{"subtract below zero gives 0", UnitSeparatorThousand, [] { return number(5) - 7; }, "0"},
        ArithmeticCase{"subtract in place", UnitSeparatorMyriad, [] { return number(100000000) -= number(1); },
                       "99999999"},
        ArithmeticCase{"multiply by a whole factor", UnitSeparatorThousand, [] { return number(1234567) * 2.0f; },
                       "2469134"},
        ArithmeticCase{"multiply brings the next group's fraction down", UnitSeparatorThousand,
                       [] { return number(1234567) * 1.5f; }, "1851850"},
        ArithmeticCase{"myriad multiply", UnitSeparatorMyriad, [] { return number(123456789) *= 3.0f; }, "370370367"},
        ArithmeticCase{"multiply by zero", UnitSeparatorThousand, [] { return number(1234567) * 0.0f; }, "0"},
        ArithmeticCase{"a factor too large for a group holds instead of overflowing", UnitSeparatorThousand,
                       [] { return number(1) * 1e30f; }, "4000000000000000000"}),
    kit::CaseName());

TEST_F(RerevariNumberTest, DivisionIsTheRatioOfTheTopGroups) {
  EXPECT_FLOAT_EQ(number(2000000) / number(1000000), 2.0f);
  EXPECT_FLOAT_EQ(number(3) / number(4), 0.75f);
  // A zero divisor gives 0 rather than infinity.
  EXPECT_FLOAT_EQ(number(2000000) / number(0), 0.0f);
  EXPECT_FLOAT_EQ(number(0) / number(5), 0.0f);
  // Only the top three groups take part: the lowest group of a four-group number is not seen.
  EXPECT_FLOAT_EQ(number(1000000999) / number(1000000000), 1.0f);
  RerevariNumber::setUnitType(UnitSeparatorMyriad);
  EXPECT_FLOAT_EQ(number(300000000) / number(100000000), 3.0f);
}

TEST_F(RerevariNumberTest, ComparisonsGoFromTheTopGroupDown) {
  // The lower groups, 0 against 999, point the other way, so a comparison starting at the bottom
  // would fail here.
  EXPECT_TRUE(number(1000000) > number(999999));
  EXPECT_TRUE(number(1000000) >= 1000000);
  EXPECT_TRUE(number(999) < 1000);
  EXPECT_TRUE(number(999) <= number(999));
  EXPECT_TRUE(number(1234567) == 1234567);
  EXPECT_TRUE(number(1234567) != number(1234568));
  EXPECT_FALSE(number(2000) < number(1999));
  // Assignment turns a negative value into 0, so -3 equals 0.
  EXPECT_TRUE(number(-3) == 0);
}

TEST_F(RerevariNumberTest, UnitNamesStayInsideTheirTables) {
  // Index 0 is the group without a unit. In thousands the single letters start at index 5, so z
  // falls on 5 + 25 = 30.
  EXPECT_EQ(RerevariNumber::getUnit(1), "K");
  EXPECT_EQ(RerevariNumber::getUnit(5), "a");
  EXPECT_EQ(RerevariNumber::getUnit(30), "z");
  EXPECT_EQ(RerevariNumber::getUnit(-1), "");
  EXPECT_EQ(RerevariNumber::getUnit(RerevariNumber::kGroupCount), "");
  // Reading a group past the end gives 0 instead of touching memory outside the groups.
  EXPECT_EQ(number(5).getValue(RerevariNumber::kGroupCount), 0);
  RerevariNumber::setUnitType(UnitSeparatorMyriad);
  EXPECT_EQ(RerevariNumber::getUnit(5), "垓");
  EXPECT_EQ(RerevariNumber::getUnit(30), "營");
  // A type the tables do not know reads as the thousand type.
  RerevariNumber::setUnitType(static_cast<UnitSeparatorType>(7));
  EXPECT_EQ(number(1234567).toStringWithUnit(2), "1M234K");
  EXPECT_EQ(number(1234567).toString(), "1234567");
}
}  // namespace
