#pragma once

#include <optional>
#include <string>

// What keeps the game from starting with the food data file of the assets: missing, or not readable as a
// catalogue. Nothing when the file gives one, which is then handed to the game (Game::provideFoodData) so that
// it is parsed once. The message names the file and what to do.
std::optional<std::string> foodDataProblem();
