#pragma once

#include <optional>
#include <string>

// What keeps the game from starting with the food data files of the assets: the Japanese one missing, or it or
// its English twin (when there) not readable as a catalogue. Nothing when they give one; the one the game will
// read is then handed to it (Game::provideFoodData), so that it is parsed once. The message names the file and
// what to do.
std::optional<std::string> foodDataProblem();
