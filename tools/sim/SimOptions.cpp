/*
 * Turns the command line of mirelo4-sim into a SimOptions through a table of options.
 * parseSimOptions looks each argument up in kOptions, takes the next argument as its value when
 * the row says so, and lets the row's function check and store it. The first problem ends the
 * parse with a message in `error` and no options. Defaults come from SimOptions itself, and an
 * option given twice keeps its last value.
 */
#include "tools/sim/SimOptions.h"

#include <cerrno>
#include <cstdlib>

namespace {
// The whole text as a decimal number, or nothing. strtol allows leading blanks and a sign, so "+7"
// and "-7" pass, while "7x" stops at the x and is refused.
std::optional<long> wholeNumber(const std::string& text) {
  char* end = nullptr;
  // strtol sets errno only on failure, so an old ERANGE would otherwise refuse a good number.
  errno = 0;
  long value = std::strtol(text.c_str(), &end, 10);
  // Empty text needs its own test: strtol reads nothing, leaves `end` at the terminating NUL and
  // so looks finished.
  if (text.empty() || *end != '\0' || errno == ERANGE) return std::nullopt;
  return value;
}

// Enough runs for figures that no longer move, in well under a minute.
constexpr long kMostRuns = 1000000;
// Far past any run the rules let live.
constexpr long kLongestDayCap = 100000;

// A count from 1 to `most` into `into`; false, with the error, for anything else.
bool count(const std::string& option, const std::string& text, long most, int& into, std::string& error) {
  std::optional<long> value = wholeNumber(text);
  if (!value || *value < 1 || *value > most) {
    error = option + " takes a whole number from 1 to " + std::to_string(most) + ", not \"" + text + "\"";
    return false;
  }
  // Fits an int because `most` is at most 1000000 in the calls below. On failure `into` is left
  // untouched.
  into = int(*value);
  return true;
}

// One option of the command line: whether a value follows it, and what it sets. Setting returns false, with
// the error, for a wrong value.
struct Option {
  const char* name;
  bool takesValue;
  // A plain function pointer is enough because the lambdas in the table capture nothing. An option
  // that takes no value is passed an empty string.
  bool (*apply)(SimOptions& options, const std::string& value, std::string& error);
};

const Option kOptions[] = {
    {"--help", false,
     [](SimOptions& options, const std::string&, std::string&) {
       // Help does not end the parse, so "--help --runs 0" still fails on the runs.
       options.help = true;
       return true;
     }},
    {"--json", false,
     [](SimOptions& options, const std::string&, std::string&) {
       options.json = true;
       return true;
     }},
    {"--strategy", true,
     [](SimOptions& options, const std::string& value, std::string& error) {
       std::optional<Strategy> strategy = Strategy::parse(value);
       if (!strategy) {
         error = "unknown strategy \"" + value + "\"; pass always-eat, never-eat or below:X with X a whole percent "
                 "from 0 to 101, optionally followed by +lower or +other";
         return false;
       }
       options.strategy = *strategy;
       return true;
     }},
    {"--runs", true,
     [](SimOptions& options, const std::string& value, std::string& error) {
       return count("--runs", value, kMostRuns, options.runs, error);
     }},
    {"--seed", true,
     [](SimOptions& options, const std::string& value, std::string& error) {
       std::optional<long> seed = wholeNumber(value);
       // Any long will do, negative ones included.
       if (!seed) {
         error = "--seed takes a whole number, not \"" + value + "\"";
         return false;
       }
       options.seed = *seed;
       return true;
     }},
    {"--data", true,
     [](SimOptions& options, const std::string& value, std::string&) {
       options.dataFile = value;
       return true;
     }},
    {"--max-days", true,
     [](SimOptions& options, const std::string& value, std::string& error) {
       return count("--max-days", value, kLongestDayCap, options.dayCap, error);
     }},
    {"--plot", true,
     [](SimOptions& options, const std::string& value, std::string&) {
       options.plotFile = value;
       return true;
     }},
};

const Option* optionNamed(const std::string& name) {
  for (const Option& option : kOptions) {
    // Only the exact name matches, so "--runs=5" is an unknown option.
    if (name == option.name) return &option;
  }
  return nullptr;
}
}  // namespace

// The limits and defaults are typed out here: a change to kMostRuns, kLongestDayCap or a default
// in SimOptions has to be made in this text too.
std::string simUsage() {
  return "usage: mirelo4-sim [--strategy always-eat|never-eat|below:X[+lower|+other]] [--runs N] [--seed N]\n"
         "                   [--data FILE] [--max-days N] [--json] [--plot FILE.svg]\n"
         "plays N runs of the game's rules and prints the days survived, the causes of death and the taru power\n"
         "earned per run.\n"
         "  --strategy  always-eat (default), never-eat, or below:X to eat only when the day's risk is below X%\n"
         "              (X from 0 to 101: a risk of 100 or more always kills); below:X+lower first spends taru\n"
         "              power on lowering the risk while it is X% or more, below:X+other on another food instead\n"
         "  --runs      number of runs, 1 to 1000000 (default 10000)\n"
         "  --seed      seed of the game's random generator, srand48 (default 1)\n"
         "  --data      food data file (default assets/data/sample.xml of the current folder or of the source tree)\n"
         "  --max-days  day on which a run still alive is stopped, 1 to 100000 (default 10000)\n"
         "  --json      print the figures as one JSON object\n"
         "  --plot      also play the same runs with each of always-eat, below:50, below:30, below:30+lower,\n"
         "              below:30+other, below:10 and never-eat and write a histogram of their days survived,\n"
         "              medians marked, as SVG\n";
}

std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& arguments, std::string& error) {
  SimOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    const Option* option = optionNamed(name);
    if (!option) {
      error = "unknown option " + name + "; see mirelo4-sim --help";
      return std::nullopt;
    }
    std::string value;
    if (option->takesValue) {
      if (i + 1 == arguments.size()) {
        error = name + " needs a value; see mirelo4-sim --help";
        return std::nullopt;
      }
      // Taken as it stands even when it looks like an option: "--data --json" names a file
      // "--json" and leaves json off. The ++i keeps the loop from reading it again as a name.
      value = arguments[++i];
    }
    if (!option->apply(options, value, error)) return std::nullopt;
  }
  return options;
}
