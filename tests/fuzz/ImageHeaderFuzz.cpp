// Arbitrary bytes as the start of a picture file: reading the size must never crash and
// never give a size below one pixel. The first byte steers the rest behind a PNG or
// CCZ signature, so both readers get fuzzed from the start.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/assets/ImageHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] == 'P') bytes = std::string("\x89PNG\r\n\x1a\n", 8) + bytes;
  if (data[0] == 'C') bytes = std::string("CCZ!\0\0\0\2", 8) + bytes;
  auto imageSize = engine::readImageSize(bytes);
  if (imageSize && (imageSize->width < 1 || imageSize->height < 1)) {
    std::fprintf(stderr, "image header gave a size of %d x %d\n", imageSize->width, imageSize->height);
    std::abort();
  }
  return 0;
}
