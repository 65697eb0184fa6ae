#pragma once

#include <string>

#include "tools/sim/SimOptions.h"
#include "tools/sim/SimSummary.h"

// The two printed forms of a simulation: a plain table for people, one JSON object for scripts and tests.
std::string simTable(const SimOptions& options, const SimSummary& summary);
std::string simJson(const SimOptions& options, const SimSummary& summary);
