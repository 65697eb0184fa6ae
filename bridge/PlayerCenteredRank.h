#pragma once

#include <optional>
#include <string_view>

// The player's rank from the game services' player-centred scores: a JSON array of exactly one entry whose
// "rank" member is a number, truncated to an int. Anything else (not JSON, not an array, more or fewer
// entries, no "rank", a rank that is not a number or beyond int) gives nothing.
std::optional<int> playerCenteredRank(std::string_view json);
