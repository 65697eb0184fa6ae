// mirelo4-sim: plays many runs of the game's rules with one strategy and prints how long they lasted, what
// ended them and the taru power they earned. See simUsage() for the options.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/SimPlot.h"
#include "tools/sim/SimReport.h"
#include "tools/sim/SimSummary.h"
#include "tools/sim/SimulatedGame.h"
#include "tools/sim/Simulator.h"

namespace {
constexpr char kShippedCatalogue[] = "assets/data/sample.xml";

// The strategies the plot compares, from reckless to starving, with the two taru power helps beside below:30.
const char* const kPlotStrategies[] = {"always-eat",     "below:50", "below:30", "below:30+lower",
                                       "below:30+other", "below:10", "never-eat"};

int fail(const std::string& message) {
  std::fprintf(stderr, "mirelo4-sim: %s\n", message.c_str());
  return 2;
}

// The given file, or the shipped catalogue of the current folder, else of the source tree this was built from.
std::optional<std::string> dataFileFor(const std::string& given, std::string& error) {
  std::error_code ec;
  if (!given.empty()) {
    if (std::filesystem::is_regular_file(given, ec)) return given;
    error = "food data file " + given + " not found; pass --data FILE with the path of a food data file";
    return std::nullopt;
  }
  std::string fromSource = std::string(MIRELO4_SOURCE_DIR) + "/" + kShippedCatalogue;
  for (const std::string& candidate : {std::string(kShippedCatalogue), fromSource}) {
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  error = std::string("food data file ") + kShippedCatalogue + " not found in the current folder nor in " +
          MIRELO4_SOURCE_DIR + "; run from the repository root or pass --data FILE";
  return std::nullopt;
}
// The runs of one strategy from the seed on, back to back on the game.
SimSummary playRuns(SimulatedGame& game, const Strategy& strategy, const SimOptions& options) {
  srand48(options.seed);
  Simulator simulator(game);
  SimSummary summary;
  for (int i = 0; i < options.runs; ++i) {
    RunOutcome outcome = simulator.play(strategy, options.dayCap);
    summary.add(outcome);
  }
  return summary;
}
}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::optional<SimOptions> options = parseSimOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) return fail(error);
  if (options->help) {
    std::fputs(simUsage().c_str(), stdout);
    return 0;
  }
  std::optional<std::string> dataFile = dataFileFor(options->dataFile, error);
  if (!dataFile) return fail(error);
  options->dataFile = *dataFile;

  std::optional<std::string> text = engine::FileUtils::readFile(*dataFile);
  if (!text) return fail("cannot read food data file " + *dataFile + "; check its permissions");
  std::unique_ptr<SimulatedGame> game = SimulatedGame::fromCatalogueText(*text);
  if (!game) {
    return fail("food data file " + *dataFile + " holds no catalogue (not well-formed XML, or no <data> root); " +
                "run mirelo4-check-data " + *dataFile + " to see why");
  }

  SimSummary summary = playRuns(*game, options->strategy, *options);
  std::string report = options->json ? simJson(*options, summary) : simTable(*options, summary);
  std::fputs(report.c_str(), stdout);

  if (options->plotFile.empty()) return 0;
  std::vector<PlotSeries> series;
  NamedSummaries compared;
  for (const char* name : kPlotStrategies) {
    std::unique_ptr<SimulatedGame> fresh = SimulatedGame::fromCatalogueText(*text);
    SimSummary runs = playRuns(*fresh, *Strategy::parse(name), *options);
    series.push_back({name, runs.runsByDays(), runs.days().median});
    compared.emplace_back(name, runs);
  }
  // The JSON form stays one object; the table's readers see the figures of every bar they will look at.
  if (!options->json) std::fputs(simComparisonTable(options->runs, compared).c_str(), stdout);
  const std::string title = "Days survived, " + std::to_string(options->runs) + " runs per strategy, seed " +
                            std::to_string(options->seed) + ", " + *dataFile;
  std::ofstream plot(options->plotFile, std::ios::binary);
  plot << daysHistogramSvg(series, title);
  if (!plot.flush()) {
    return fail("cannot write the plot to " + options->plotFile + "; check that its folder exists and is writable");
  }
  return 0;
}
