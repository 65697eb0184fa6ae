#include "engine/assets/JpegHeader.h"

#include <cstdint>

namespace engine {

namespace {

constexpr unsigned char kMarkerStart = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;

unsigned byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

unsigned bigEndian16(std::string_view bytes, std::size_t at) { return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1); }

// SOF0 to SOF15 carry the frame size; C4 (Huffman tables), C8 (reserved) and CC
// (arithmetic coding) share the range but are not frames.
bool isStartOfFrame(unsigned marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length.
bool standsAlone(unsigned marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

}  // namespace

std::optional<ImageSize> readJpegSize(std::string_view bytes) {
  if (bytes.size() < 4 || byteAt(bytes, 0) != kMarkerStart || byteAt(bytes, 1) != kStartOfImage) return std::nullopt;
  std::size_t at = 2;
  while (at < bytes.size()) {
    if (byteAt(bytes, at) != kMarkerStart) return std::nullopt;
    while (at < bytes.size() && byteAt(bytes, at) == kMarkerStart) ++at;  // fill bytes
    if (at >= bytes.size()) return std::nullopt;
    unsigned marker = byteAt(bytes, at++);
    if (standsAlone(marker)) continue;
    if (marker == kEndOfImage || marker == kStartOfScan || at + 2 > bytes.size()) return std::nullopt;
    std::size_t length = bigEndian16(bytes, at);
    if (length < 2 || at + length > bytes.size()) return std::nullopt;
    if (isStartOfFrame(marker)) {
      // Length, precision, height, width.
      if (length < 7) return std::nullopt;
      int height = static_cast<int>(bigEndian16(bytes, at + 3));
      int width = static_cast<int>(bigEndian16(bytes, at + 5));
      if (width == 0 || height == 0) return std::nullopt;
      return ImageSize{width, height};
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace engine
