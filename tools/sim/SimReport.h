#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/sim/SimOptions.h"
#include "tools/sim/SimSummary.h"

// The two printed forms of a simulation: a plain table for people, one JSON object for scripts and tests.
std::string simTable(const SimOptions& options, const SimSummary& summary);
std::string simJson(const SimOptions& options, const SimSummary& summary);
// The strategies a plot compares, one line each: days survived and taru power earned.
using NamedSummaries = std::vector<std::pair<std::string, SimSummary>>;
std::string simComparisonTable(int runs, const NamedSummaries& strategies);
