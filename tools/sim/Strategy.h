#pragma once

#include <optional>
#include <string>

class FoodInfo;

// When the simulated player eats the day's food: always, never, or when the day's risk is below a limit.
class Strategy {
 public:
  // "always-eat", "never-eat" or "below:X" with X a whole number of percent; nothing for any other text.
  static std::optional<Strategy> parse(const std::string& text);

  // Decides on the day's food, its risk already rolled.
  bool eats(const FoodInfo& food) const;
  // The text it was parsed from.
  const std::string& name() const { return name_; }

 private:
  enum class Kind { kAlways, kNever, kBelow };

  Strategy(Kind kind, int riskLimit, std::string name) : kind_(kind), riskLimit_(riskLimit), name_(std::move(name)) {}

  Kind kind_;
  int riskLimit_;
  std::string name_;
};
