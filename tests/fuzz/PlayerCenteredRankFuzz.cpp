// Arbitrary bytes as the game services' player-centred scores: reading the rank must never crash (a huge
// or odd "rank" included).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bridge/PlayerCenteredRank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  playerCenteredRank(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
