/*
 * Turns a strategy's text into a rule and applies it to a food's current risk. Parsing strips the
 * prefix, then a known help suffix, which leaves a number to check. The eating decision ignores
 * the help.
 */
#include "tools/sim/Strategy.h"

#include <cerrno>
#include <cstdlib>

#include "rules/FoodInfo.h"
#include "rules/Player.h"

namespace {
constexpr char kBelowPrefix[] = "below:";
constexpr struct {
  const char* suffix;
  Strategy::Help help;
} kHelps[] = {{"+lower", Strategy::Help::kLowerRisk}, {"+other", Strategy::Help::kAnotherFood}};
// A day's risk is a percent; from kRiskRollValues on it always kills, and one above that eats even those.
constexpr long kLowestLimit = 0;
constexpr long kHighestLimit = Player::kRiskRollValues + 1;
}  // namespace

std::optional<Strategy> Strategy::parse(const std::string& text) {
  if (text == "always-eat") return Strategy(Kind::kAlways, 0, Help::kNone, text);
  if (text == "never-eat") return Strategy(Kind::kNever, 0, Help::kNone, text);
  if (text.rfind(kBelowPrefix, 0) != 0) return std::nullopt;

  // sizeof counts the closing null too, hence the minus one.
  std::string limit = text.substr(sizeof kBelowPrefix - 1);
  Help help = Help::kNone;
  size_t plus = limit.rfind('+');
  // An unknown suffix stays in place, so below:30+foo fails the number check.
  for (const auto& [suffix, named] : kHelps) {
    if (plus != std::string::npos && limit.compare(plus, std::string::npos, suffix) == 0) {
      limit.resize(plus);
      help = named;
      break;
    }
  }
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(limit.c_str(), &end, 10);
  // For below:+lower nothing is left and end already points at the null, so emptiness needs its
  // own test.
  if (limit.empty() || *end != '\0' || errno == ERANGE || value < kLowestLimit || value > kHighestLimit) {
    return std::nullopt;
  }
  return Strategy(Kind::kBelow, int(value), help, text);
}

bool Strategy::eats(const FoodInfo& food) const {
  switch (kind_) {
    case Kind::kAlways:
      return true;
    case Kind::kNever:
      return false;
    case Kind::kBelow:
      // Strict: below:30 eats at 29 and leaves at 30.
      return food.currentRisk < riskLimit_;
  }
  return false;
}
