/*
 * Turns the figures of a SimSummary into text and returns it; printing is left to the caller.
 * simTable and simJson report one simulation, the first in aligned columns, the second as a
 * one-line JSON object, while simComparisonTable gives one row per strategy. The tables are pieced
 * together with formatted(), the JSON with a rapidjson Writer that appends to a buffer.
 */
#include "tools/sim/SimReport.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdarg>
#include <cstdio>

namespace {
// The attribute has the compiler check the arguments from the second on against the format. It
// sits on a separate declaration because GCC does not accept it in this place on a definition.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatted(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Reading a va_list uses it up, and the format is run twice: once to measure, once to write.
  va_list measuring;
  va_copy(measuring, args);
  int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  // A negative length means a formatting error and gives an empty text.
  std::string text(length > 0 ? size_t(length) : 0, '\0');
  // Writing the terminating NUL into text's own end is allowed since C++11.
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  return text;
}

// Shares of all deaths; a simulation where every run was stopped alive has none.
double shareOf(int count, int total) { return total == 0 ? 0.0 : double(count) / double(total); }

// Writes a key and its object, so it must be called inside an open object, between finished pairs.
void writeSpread(rapidjson::Writer<rapidjson::StringBuffer>& json, const char* name, const Spread& spread) {
  json.Key(name);
  json.StartObject();
  json.Key("median");
  json.Int(spread.median);
  json.Key("mean");
  json.Double(spread.mean);
  json.Key("p90");
  json.Int(spread.p90);
  json.EndObject();
}
}  // namespace

std::string simTable(const SimOptions& options, const SimSummary& summary) {
  std::string text = formatted("strategy %s, %d runs, seed %ld, %s\n\n", options.strategy.name().c_str(),
                               summary.runs(), options.seed, options.dataFile.c_str());
  text += formatted("%-20s %8s %8s %8s\n", "", "median", "mean", "p90");
  for (const auto& [name, spread] :
       {std::pair{"days survived", summary.days()}, std::pair{"taru power earned", summary.taruPower()}}) {
    text += formatted("%-20s %8d %8.2f %8d\n", name, spread.median, spread.mean, spread.p90);
  }
  // The name goes last: food names are Japanese, and printf pads by bytes, not by columns.
  text += formatted("\n%7s %8s  %s\n", "share", "deaths", "cause of death");
  for (const DeathCause& cause : summary.causes()) {
    // 3 of 8 deaths print as 37.5%. The number takes 6 columns and the sign one, matching the
    // heading's %7s.
    text += formatted("%6.1f%% %8d  %s\n", 100 * shareOf(cause.runs, summary.deaths()), cause.runs, cause.name.c_str());
  }
  if (summary.stopped() > 0) {
    text +=
        formatted("\n%d runs were still alive on day %d and were stopped there.\n", summary.stopped(), options.dayCap);
  }
  return text;
}

std::string simComparisonTable(int runs, const NamedSummaries& strategies) {
  // `runs` is printed as given, not read from the summaries, so the caller must pass the count
  // they were played with.
  std::string text = formatted("\nthe plotted strategies, %d runs each\n\n", runs);
  text += formatted("%-16s %13s %8s %8s %18s\n", "", "median days", "mean", "p90", "mean taru power");
  for (const auto& [name, summary] : strategies) {
    const Spread days = summary.days();
    text += formatted("%-16s %13d %8.2f %8d %18.2f\n", name.c_str(), days.median, days.mean, days.p90,
                      summary.taruPower().mean);
  }
  return text;
}

std::string simJson(const SimOptions& options, const SimSummary& summary) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> json(buffer);
  json.StartObject();
  json.Key("strategy");
  json.String(options.strategy.name().c_str());
  json.Key("runs");
  json.Int(summary.runs());
  json.Key("seed");
  // Int64 because a long can be wider than 32 bits.
  json.Int64(options.seed);
  json.Key("data");
  json.String(options.dataFile.c_str());
  // Written even when no run was stopped, unlike in the table.
  json.Key("maxDays");
  json.Int(options.dayCap);
  writeSpread(json, "days", summary.days());
  writeSpread(json, "taruPower", summary.taruPower());
  json.Key("deaths");
  json.Int(summary.deaths());
  json.Key("stoppedAlive");
  json.Int(summary.stopped());
  json.Key("causes");
  json.StartArray();
  for (const DeathCause& cause : summary.causes()) {
    json.StartObject();
    json.Key("name");
    json.String(cause.name.c_str());
    json.Key("deaths");
    json.Int(cause.runs);
    json.Key("share");
    // A fraction of 1, so 0.375 where the table prints 37.5%.
    json.Double(shareOf(cause.runs, summary.deaths()));
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  return std::string(buffer.GetString()) + "\n";
}
