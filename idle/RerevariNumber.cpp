/*
 * Computes with numbers held as 32 groups of digits, carrying from the low group to the high one
 * as on paper. The arithmetic reads the shared unit type for its base, so groups built under one
 * type mean another number under the other. Sums, differences and products copy this number and
 * apply the compound form to the copy, and long long operands are first split into groups by from.
 * Comparing, dividing and printing start from the high end instead.
 */
#include "idle/RerevariNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// Digits per group, and the scale of the top group in a division, by type.
constexpr int kGroupDigits[] = {3, 4};
constexpr float kDivisionScale[] = {1e9f, 1e8f};
// How many top groups a division reads: at most nine digits or eight, and a float keeps only about
// seven.
constexpr int kDivisionGroups[] = {3, 2};
// Beyond this a truncated product would not fit the 64-bit sum of a group.
constexpr long long kLargestProduct = 4000000000000000000LL;

const std::string kUnits[2][RerevariNumber::kGroupCount] = {
    {"", "K", "M", "B", "T", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k",
     "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "aa"},
    {"", "万", "億", "兆", "京", "垓", "秭", "穰", "溝", "澗", "正", "載", "極", "恒", "河", "沙",
     "阿", "憎", "祇", "那", "由", "多", "不", "可", "思", "議", "天", "鐚", "攀", "彝", "營", "恵"},
};
const std::string kNoUnit;

// Any type but the myriad one reads as the thousand one, so the tables above are never indexed past their end.
int typeIndex(UnitSeparatorType type) { return type == UnitSeparatorMyriad ? 1 : 0; }

// A single-precision product truncated toward zero, held at the ends of the range a group sum can take.
long long truncated(float product) {
  // Converting NaN or an out-of-range float to an integer is undefined in C++, so those cases must
  // be caught before the cast.
  if (std::isnan(product)) return 0;
  if (product >= static_cast<float>(kLargestProduct)) return kLargestProduct;
  if (product <= -static_cast<float>(kLargestProduct)) return -kLargestProduct;
  return static_cast<long long>(product);
}

void appendGroup(std::string& text, const char* format, long long group, const std::string& unit = kNoUnit) {
  char digits[32];
  std::snprintf(digits, sizeof digits, format, group);
  text += digits;
  text += unit;
}
}  // namespace

UnitSeparatorType RerevariNumber::_unitSeparatorType = UnitSeparatorThousand;

void RerevariNumber::setUnitType(UnitSeparatorType type) { _unitSeparatorType = type; }

int RerevariNumber::base() { return kUnitSeparators[typeIndex(_unitSeparatorType)]; }

RerevariNumber RerevariNumber::from(long long value) {
  RerevariNumber number;
  number = value;
  return number;
}

RerevariNumber& RerevariNumber::operator=(long long value) {
  values.fill(0);
  if (value < 0) value = 0;
  const long long b = base();
  for (int i = 0; i < kGroupCount && value > 0; ++i) {
    values[i] = static_cast<int32_t>(value % b);
    value /= b;
  }
  return *this;
}

RerevariNumber& RerevariNumber::operator=(const std::string& text) {
  values.fill(0);
  const int k = kGroupDigits[typeIndex(_unitSeparatorType)];
  const long long length = static_cast<long long>(text.size());
  for (int i = 0; i < kGroupCount; ++i) {
    // start is where group i begins in the text, negative when the leftmost group is short. For
    // 1234567 in threes it is 4, 1 and -2, giving 567, 234 and 1; the next, -5, ends the loop. An
    // empty text stops at once and leaves 0.
    const long long start = length - static_cast<long long>(k) * (i + 1);
    if (start <= -k) break;
    const std::string chunk = start < 0 ? text.substr(0, static_cast<size_t>(k + start))
                                        : text.substr(static_cast<size_t>(start), static_cast<size_t>(k));
    values[i] = static_cast<int32_t>(std::atol(chunk.c_str()));
  }
  return *this;
}

RerevariNumber RerevariNumber::operator+(const RerevariNumber& other) const {
  RerevariNumber sum(*this);
  return sum += other;
}

RerevariNumber RerevariNumber::operator+(long long value) const { return *this + from(value); }

RerevariNumber RerevariNumber::operator-(const RerevariNumber& other) const {
  RerevariNumber difference(*this);
  return difference -= other;
}

RerevariNumber RerevariNumber::operator-(long long value) const { return *this - from(value); }

RerevariNumber& RerevariNumber::operator+=(const RerevariNumber& other) {
  const long long b = base();
  long long carry = 0;
  for (int i = 0; i < kGroupCount; ++i) {
    long long sum = static_cast<long long>(values[i]) + other.values[i] + carry;
    // With both groups below the base the carry is at most 1: in base 1000, 999 plus 1 leaves 0
    // here and hands 1 to the next group.
    if (sum >= b) {
      carry = sum / b;
      sum %= b;
    } else {
      carry = 0;
    }
    values[i] = static_cast<int32_t>(sum);
  }
  // A carry out of the top group is dropped.
  return *this;
}

RerevariNumber& RerevariNumber::operator+=(long long value) { return *this += from(value); }

RerevariNumber& RerevariNumber::operator-=(const RerevariNumber& other) {
  // Checked first, so that a higher group can pay every borrow and none is left over at the top.
  if (*this < other) {
    values.fill(0);
    return *this;
  }
  const long long b = base();
  long long borrow = 0;
  for (int i = 0; i < kGroupCount; ++i) {
    long long difference = static_cast<long long>(values[i]) - other.values[i] - borrow;
    if (difference < 0) {
      // Borrows one base from the next group: 1000 minus 1 in base 1000 gives 999 here, and the
      // next group drops from 1 to 0.
      difference += b;
      borrow = 1;
    } else {
      borrow = 0;
    }
    values[i] = static_cast<int32_t>(difference);
  }
  return *this;
}

RerevariNumber& RerevariNumber::operator-=(long long value) { return *this -= from(value); }

RerevariNumber RerevariNumber::operator*(float factor) const {
  RerevariNumber product(*this);
  return product *= factor;
}

RerevariNumber& RerevariNumber::operator*=(float factor) {
  const long long b = base();
  const Values source = values;
  long long carry = 0;
  for (int i = 0; i < kGroupCount; ++i) {
    // Take 1001 times 1.5 in base 1000: group 0 gets 1 from its own product and 500 from 1500 %
    // 1000, the part the next group cannot hold, so 501. Group 1 gets 1, which makes 1501.
    long long group = carry + truncated(static_cast<float>(source[i]) * factor);
    // The fraction of the next group's product belongs to this group.
    if (i + 1 < kGroupCount) group += truncated(static_cast<float>(b * source[i + 1]) * factor) % b;
    values[i] = static_cast<int32_t>(group % b);
    carry = (group - values[i]) / b;
  }
  return *this;
}

float RerevariNumber::operator/(const RerevariNumber& other) const {
  const int type = typeIndex(_unitSeparatorType);
  const int top = std::max(getLargestUnitIndex(), other.getLargestUnitIndex());
  // The limit of top + 1 keeps top - p from dropping below group 0.
  const int groups = std::min(kDivisionGroups[type], top + 1);
  float scale = kDivisionScale[type];
  float mine = 0.0f;
  float theirs = 0.0f;
  // Both sides are weighted from the same top group, so the scale cancels in the ratio: 2M by 500K
  // sums to 2e9 and 5e8, which gives 4.
  for (int p = 0; p < groups; ++p) {
    mine += static_cast<float>(values[top - p]) * scale;
    theirs += static_cast<float>(other.values[top - p]) * scale;
    scale /= static_cast<float>(base());
  }
  if (mine == 0.0f || theirs == 0.0f) return 0.0f;
  return mine / theirs;
}

int RerevariNumber::compare(const RerevariNumber& other) const {
  // The highest differing group decides, which holds because each group stays below the base.
  for (int i = kGroupCount - 1; i >= 0; --i) {
    if (values[i] != other.values[i]) return values[i] < other.values[i] ? -1 : 1;
  }
  return 0;
}

int RerevariNumber::getValue(int index) const {
  return index >= 0 && index < kGroupCount ? values[index] : 0;
}

const std::string& RerevariNumber::getUnit(int index) {
  if (index < 0 || index >= kGroupCount) return kNoUnit;
  return kUnits[typeIndex(_unitSeparatorType)][index];
}

int RerevariNumber::getLargestUnitIndex() const {
  for (int i = kGroupCount - 1; i > 0; --i) {
    if (values[i] > 0) return i;
  }
  return 0;
}

std::string RerevariNumber::toString() const {
  const char* laterGroup = typeIndex(_unitSeparatorType) == 1 ? "%04lld" : "%03lld";
  std::string text;
  for (int i = kGroupCount - 1; i >= 0; --i) {
    if (text.empty() && values[i] <= 0) continue;
    // Groups after the first are padded with zeros, or 10005 in base 10000 would read 15 instead
    // of 1 followed by 0005.
    appendGroup(text, text.empty() ? "%lld" : laterGroup, values[i]);
  }
  return text.empty() ? "0" : text;
}

std::string RerevariNumber::toStringWithUnit(int count) const {
  std::string text;
  int appended = 0;
  for (int i = kGroupCount - 1; i >= 0; --i) {
    // Empty groups neither print nor count: 1000005 in thousands with a count of 2 gives 1M5.
    if (values[i] <= 0) continue;
    appendGroup(text, "%lld", values[i], getUnit(i));
    if (++appended >= count) break;
  }
  return text.empty() ? "0" : text;
}
