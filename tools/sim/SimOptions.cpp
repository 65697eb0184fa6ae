/*
 * Turns the words of a command line into a SimOptions. parseSimOptions starts from the struct's
 * defaults and walks the words once from left to right, so a repeated option keeps its last value,
 * and the first bad word ends the walk with a message in error. Plain numbers go through
 * wholeNumber, ranged ones through count on top of it, and the strategy text is left to
 * Strategy::parse. Paths are passed on unchecked.
 */
#include "tools/sim/SimOptions.h"

#include <cerrno>
#include <cstdlib>

namespace {
std::optional<long> wholeNumber(const std::string& text) {
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would reject
  // a good number.
  errno = 0;
  long value = std::strtol(text.c_str(), &end, 10);
  // Empty text needs its own test, since end then points at the terminating NUL just as after a
  // full parse. "12x" leaves end on the x and is refused.
  if (text.empty() || *end != '\0' || errno == ERANGE) return std::nullopt;
  return value;
}

// Enough runs for figures that no longer move, in well under a minute.
constexpr long kMostRuns = 1000000;
// Far past any run the rules let live.
constexpr long kLongestDayCap = 100000;

// A count from 1 to `most`.
std::optional<int> count(const std::string& text, long most) {
  std::optional<long> value = wholeNumber(text);
  if (!value || *value < 1 || *value > most) return std::nullopt;
  return int(*value);
}
}  // namespace

// The limits and defaults are written out by hand here, so they must change together with
// kMostRuns, kLongestDayCap and the defaults in SimOptions.
std::string simUsage() {
  return "usage: mirelo4-sim [--strategy always-eat|never-eat|below:X] [--runs N] [--seed N] [--data FILE]\n"
         "                   [--max-days N] [--json] [--plot FILE.svg]\n"
         "plays N runs of the game's rules and prints the days survived, the causes of death and the taru power\n"
         "earned per run.\n"
         "  --strategy  always-eat (default), never-eat, or below:X to eat only when the day's risk is below X%\n"
         "              (X from 0 to 101: a risk of 100 or more always kills)\n"
         "  --runs      number of runs, 1 to 1000000 (default 10000)\n"
         "  --seed      seed of the game's random generator, srand48 (default 1)\n"
         "  --data      food data file (default assets/data/sample.xml of the current folder or of the source tree)\n"
         "  --max-days  day on which a run still alive is stopped, 1 to 100000 (default 10000)\n"
         "  --json      print the figures as one JSON object\n"
         "  --plot      also play the same runs with each of always-eat, below:50, below:30, below:10 and\n"
         "              never-eat and write a histogram of their days survived, medians marked, as SVG\n";
}

std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& arguments, std::string& error) {
  SimOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--help") {
      // The walk goes on after --help, so a bad word later on still fails.
      options.help = true;
      continue;
    }
    if (option == "--json") {
      options.json = true;
      continue;
    }
    // Tested before the value is asked for, so a mistyped last word is reported as unknown. A new
    // option with a value needs a place here and its own branch below, or it ends up in the final
    // else.
    if (option != "--strategy" && option != "--runs" && option != "--seed" && option != "--data" &&
        option != "--max-days" && option != "--plot") {
      error = "unknown option " + option + "; see mirelo4-sim --help";
      return std::nullopt;
    }
    if (i + 1 == arguments.size()) {
      error = option + " needs a value; see mirelo4-sim --help";
      return std::nullopt;
    }
    // Moves i past the value, whatever it looks like: "--runs --json" takes "--json" as the count,
    // which is then refused.
    const std::string& value = arguments[++i];

    if (option == "--strategy") {
      std::optional<Strategy> strategy = Strategy::parse(value);
      if (!strategy) {
        error = "unknown strategy \"" + value + "\"; pass always-eat, never-eat or below:X with X a whole percent "
                "from 0 to 101";
        return std::nullopt;
      }
      options.strategy = *strategy;
    } else if (option == "--seed") {
      std::optional<long> seed = wholeNumber(value);
      if (!seed) {
        error = "--seed takes a whole number, not \"" + value + "\"";
        return std::nullopt;
      }
      options.seed = *seed;
    } else if (option == "--data") {
      options.dataFile = value;
    } else if (option == "--plot") {
      options.plotFile = value;
    } else {
      // Only --runs and --max-days get this far.
      long most = option == "--runs" ? kMostRuns : kLongestDayCap;
      std::optional<int> counted = count(value, most);
      if (!counted) {
        error = option + " takes a whole number from 1 to " + std::to_string(most) + ", not \"" + value + "\"";
        return std::nullopt;
      }
      if (option == "--runs") {
        options.runs = *counted;
      } else {
        options.dayCap = *counted;
      }
    }
  }
  return options;
}
