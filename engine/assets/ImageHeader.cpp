#include "engine/assets/ImageHeader.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::string_view kCczSignature("CCZ!", 4);
constexpr std::size_t kCczHeaderBytes = 16;
constexpr std::uint16_t kCczZlib = 0;
constexpr std::size_t kPvrHeaderBytes = 52;
constexpr std::uint32_t kPvr3Version = 0x03525650;  // "PVR\3" read little-endian
constexpr std::uint32_t kPvr2Tag = 0x21525650;      // "PVR!" read little-endian

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint32_t littleEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::optional<ImageSize> checkedSize(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX) return std::nullopt;
  return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<ImageSize> readPngSize(std::string_view bytes) {
  // Signature, then the first chunk, which must be IHDR: length, type, width, height.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return checkedSize(bigEndian32(bytes, 16), bigEndian32(bytes, 20));
}

// v3 starts with its version and keeps height and width at 24 and 28; v2 starts with
// its header length, keeps height and width at 4 and 8 and its tag at 44.
std::optional<ImageSize> readPvrSize(std::string_view header) {
  if (littleEndian32(header, 0) == kPvr3Version)
    return checkedSize(littleEndian32(header, 28), littleEndian32(header, 24));
  if (littleEndian32(header, 44) == kPvr2Tag) return checkedSize(littleEndian32(header, 8), littleEndian32(header, 4));
  return std::nullopt;
}

// Inflates only the first kPvrHeaderBytes of the zlib stream after the CCZ header.
std::optional<ImageSize> readPvrCczSize(std::string_view bytes) {
  if (bytes.size() < kCczHeaderBytes) return std::nullopt;
  std::uint16_t compression = static_cast<std::uint16_t>(bigEndian32(bytes, 4) >> 16);
  std::uint32_t inflatedLength = bigEndian32(bytes, 12);
  if (compression != kCczZlib || inflatedLength < kPvrHeaderBytes) return std::nullopt;

  std::string_view compressed = bytes.substr(kCczHeaderBytes);
  unsigned char header[kPvrHeaderBytes];
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(std::min<std::size_t>(compressed.size(), UINT_MAX));
  stream.next_out = header;
  stream.avail_out = sizeof header;
  int status = Z_OK;
  while (status == Z_OK && stream.avail_out > 0 && stream.avail_in > 0) status = inflate(&stream, Z_SYNC_FLUSH);
  bool complete = stream.avail_out == 0;
  inflateEnd(&stream);
  if (!complete) return std::nullopt;
  return readPvrSize(std::string_view(reinterpret_cast<const char*>(header), sizeof header));
}

}  // namespace

std::optional<ImageSize> readImageSize(std::string_view bytes) {
  if (bytes.substr(0, kPngSignature.size()) == kPngSignature) return readPngSize(bytes);
  if (bytes.substr(0, kCczSignature.size()) == kCczSignature) return readPvrCczSize(bytes);
  return std::nullopt;
}

}  // namespace engine
