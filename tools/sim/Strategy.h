#pragma once

#include <optional>
#include <string>

class FoodInfo;

// When the simulated player eats the day's food: always, never, or when the day's risk is below a limit; and
// with a limit, what taru power buys while the risk is at or above it: nothing, a lower risk, or another food.
class Strategy {
 public:
  enum class Help { kNone, kLowerRisk, kAnotherFood };

  // "always-eat", "never-eat" or "below:X" with X a whole number of percent, the last optionally followed by
  // "+lower" or "+other"; nothing for any other text.
  static std::optional<Strategy> parse(const std::string& text);

  // Decides on the day's food, its risk already rolled.
  bool eats(const FoodInfo& food) const;
  // What to buy with taru power, as long as the player can pay, while eats() says no.
  Help help() const { return help_; }
  // The text it was parsed from.
  const std::string& name() const { return name_; }

 private:
  enum class Kind { kAlways, kNever, kBelow };

  Strategy(Kind kind, int riskLimit, Help help, std::string name)
      : kind_(kind), riskLimit_(riskLimit), help_(help), name_(std::move(name)) {}

  Kind kind_;
  int riskLimit_;
  Help help_;
  std::string name_;
};
