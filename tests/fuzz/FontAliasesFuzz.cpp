// Arbitrary bytes as the font alias table: parsing must never crash, and every name must
// resolve to a file that is not empty.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/assets/FontAliases.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::setLogMuted(true);
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::FontAliases aliases = engine::FontAliases::parse(text, "fuzz-aliases.txt");
  // The names the table's own lines start with, and the game's font.
  for (std::string name : {std::string("fonts/JK_Gothic_M.ttf"), std::string(text.substr(0, text.find('=')))}) {
    if (name.empty()) continue;
    if (aliases.resolve(name).empty()) {
      std::fprintf(stderr, "the alias table resolved '%s' to an empty file name\n", name.c_str());
      std::abort();
    }
  }
  return 0;
}
