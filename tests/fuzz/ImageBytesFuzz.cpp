// Arbitrary bytes as a downloaded picture: decoding must never crash, and a picture it
// gives must have the size limits the decoder promises. The first byte steers the rest
// behind a PNG or JPEG signature, so the libpng and libjpeg decoders get fuzzed from the start.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/assets/Image.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  engine::setLogMuted(true);
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] == 'P') bytes = std::string("\x89PNG\r\n\x1a\n", 8) + bytes;
  if (data[0] == 'J') bytes = std::string("\xFF\xD8\xFF", 3) + bytes;
  engine::RefPtr<engine::Image> image = engine::Image::create();
  bool decoded = image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  if (decoded != image->hasPixels()) std::abort();
  if (decoded && (image->getWidth() < 1 || image->getHeight() < 1 || image->getWidth() > engine::kLargestPictureSide ||
                  image->getHeight() > engine::kLargestPictureSide)) {
    std::fprintf(stderr, "decoded a picture of %d x %d\n", image->getWidth(), image->getHeight());
    std::abort();
  }
  return 0;
}
