// Arbitrary bytes as a plist sprite sheet: parsing must never crash, and every frame it
// keeps must have a name and a rectangle and source size that are not negative.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/assets/SpriteSheet.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::setLogMuted(true);
  auto sheet = engine::parseSpriteSheet(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.plist");
  if (!sheet) return 0;
  for (const engine::SpriteSheetFrame& frame : sheet->frames) {
    if (frame.name.empty() || frame.rect.size.width < 0 || frame.rect.size.height < 0 || frame.originalSize.width < 0 ||
        frame.originalSize.height < 0) {
      std::fprintf(stderr, "sprite sheet kept a frame it should have skipped: '%s'\n", frame.name.c_str());
      std::abort();
    }
  }
  return 0;
}
