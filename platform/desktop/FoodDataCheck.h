#pragma once

#include <optional>
#include <string>

// What keeps the game from starting with the food data file of the assets: missing, or not readable as a
// catalogue. Nothing when the file gives one. The message names the file and what to do.
std::optional<std::string> foodDataProblem();
