#pragma once

#include <array>
#include <cstdint>
#include <string>

// How a RerevariNumber groups its digits and names the groups.
enum UnitSeparatorType : int {
  UnitSeparatorThousand = 0,  // groups of three digits, Latin units: 1M234K
  UnitSeparatorMyriad = 1,    // groups of four digits, Japanese units: 1億2345万
};

// A fixed-size unsigned number for scores that outgrow 64 bits: 32 groups of digits, least significant
// first, each group below the base of the current unit type. The type is shared by every number and
// decides the base of every operation, so it is set once before any number is built.
class RerevariNumber {
 public:
  static constexpr int kGroupCount = 32;
  static constexpr int kUnitSeparators[] = {1000, 10000};

  using Values = std::array<int32_t, kGroupCount>;

  static void setUnitType(UnitSeparatorType type);
  static void init(UnitSeparatorType type) { setUnitType(type); }
  static UnitSeparatorType getUnitType() { return _unitSeparatorType; }

  RerevariNumber() = default;
  RerevariNumber(const RerevariNumber&) = default;

  RerevariNumber& operator=(const RerevariNumber& other) = default;
  // A negative value counts as 0; digits beyond the top group are dropped.
  RerevariNumber& operator=(long long value);
  // Decimal digits cut into groups from the right, each read as atol reads it.
  RerevariNumber& operator=(const std::string& text);

  RerevariNumber operator+(const RerevariNumber& other) const;
  RerevariNumber operator+(long long value) const;
  // Below zero gives 0.
  RerevariNumber operator-(const RerevariNumber& other) const;
  RerevariNumber operator-(long long value) const;
  RerevariNumber& operator+=(const RerevariNumber& other);
  RerevariNumber& operator+=(long long value);
  RerevariNumber& operator-=(const RerevariNumber& other);
  RerevariNumber& operator-=(long long value);

  // Scaled by a single-precision factor, truncated toward zero group by group.
  RerevariNumber operator*(float factor) const;
  RerevariNumber& operator*=(float factor);
  // An approximate ratio from the top groups only; 0 when either side is 0.
  float operator/(const RerevariNumber& other) const;

  bool operator>(const RerevariNumber& other) const { return compare(other) > 0; }
  bool operator>=(const RerevariNumber& other) const { return compare(other) >= 0; }
  bool operator<(const RerevariNumber& other) const { return compare(other) < 0; }
  bool operator<=(const RerevariNumber& other) const { return compare(other) <= 0; }
  bool operator==(const RerevariNumber& other) const { return compare(other) == 0; }
  bool operator!=(const RerevariNumber& other) const { return compare(other) != 0; }
  bool operator>(long long value) const { return *this > from(value); }
  bool operator>=(long long value) const { return *this >= from(value); }
  bool operator<(long long value) const { return *this < from(value); }
  bool operator<=(long long value) const { return *this <= from(value); }
  bool operator==(long long value) const { return *this == from(value); }
  bool operator!=(long long value) const { return *this != from(value); }

  const Values& getValues() const { return values; }
  // 0 for an index outside the groups.
  int getValue(int index) const;
  // The unit name of a group under the current type; "" for an index outside the groups.
  static const std::string& getUnit(int index);
  // The highest group above 0; 0 for zero.
  int getLargestUnitIndex() const;

  // Plain decimal digits: "1000005".
  std::string toString() const;
  // Every group above 0 with its unit name, at most count of them (at least one): "1M234K".
  std::string toStringWithUnit(int count) const;

 private:
  static int base();
  static RerevariNumber from(long long value);
  // Negative, zero or positive as this number is below, equal to or above the other.
  int compare(const RerevariNumber& other) const;

  static UnitSeparatorType _unitSeparatorType;

  Values values{};
};
