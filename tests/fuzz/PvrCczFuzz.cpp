// Arbitrary bytes as a pvr.ccz file: reading must never crash, a refusal always says
// why, and a texture it gives has a size within the limits. With an odd first byte the
// rest is taken as the PVR texture and packed into a well-formed CCZ, so the PVR
// header checks get fuzzed behind a stream the fuzzer could not forge.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/assets/PvrReader.h"

namespace {

std::string packedInCcz(const std::string& plain) {
  uLongf packedSize = compressBound(static_cast<uLong>(plain.size()));
  std::string packed(packedSize, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(plain.data()),
           static_cast<uLong>(plain.size()));
  packed.resize(packedSize);
  std::string header("CCZ!\0\0\0\2\0\0\0\0", 12);
  for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>((plain.size() >> shift) & 0xFF);
  return header + packed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) bytes = packedInCcz(bytes);
  const char* problem = nullptr;
  std::shared_ptr<engine::PictureData> picture = engine::readPvrCcz(bytes, problem);
  if (!picture && !problem) std::abort();
  if (picture &&
      (picture->getWidth() < 1 || picture->getHeight() < 1 || picture->getWidth() > engine::kLargestPictureSide ||
       picture->getHeight() > engine::kLargestPictureSide)) {
    std::fprintf(stderr, "read a texture of %d x %d\n", picture->getWidth(), picture->getHeight());
    std::abort();
  }
  return 0;
}
