#include "engine/base/Crc32.h"

#include <array>

namespace engine {

namespace {
constexpr std::uint32_t kPolynomial = 0xEDB88320;
constexpr int kSlices = 8;

using Tables = std::array<std::array<std::uint32_t, 256>, kSlices>;

// tables[0] advances the crc by one byte; tables[k] by one byte followed by k zero bytes, so eight bytes can be
// looked up at once and combined.
constexpr Tables makeTables() {
  Tables tables{};
  for (std::uint32_t byte = 0; byte < 256; ++byte) {
    std::uint32_t crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ kPolynomial : crc >> 1;
    tables[0][byte] = crc;
  }
  for (int k = 1; k < kSlices; ++k) {
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
      std::uint32_t previous = tables[k - 1][byte];
      tables[k][byte] = (previous >> 8) ^ tables[0][previous & 0xFF];
    }
  }
  return tables;
}

constexpr Tables kTables = makeTables();

std::uint32_t at(const unsigned char* bytes, int i) { return bytes[i]; }
}  // namespace

std::uint32_t crc32(std::string_view bytes, std::uint32_t crc) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t left = bytes.size();
  crc = ~crc;
  for (; left >= kSlices; left -= kSlices, p += kSlices) {
    // The bytes are combined one by one, so the result does not depend on the machine's byte order.
    std::uint32_t low = crc ^ (at(p, 0) | at(p, 1) << 8 | at(p, 2) << 16 | at(p, 3) << 24);
    crc = kTables[7][low & 0xFF] ^ kTables[6][(low >> 8) & 0xFF] ^ kTables[5][(low >> 16) & 0xFF] ^
          kTables[4][low >> 24] ^ kTables[3][at(p, 4)] ^ kTables[2][at(p, 5)] ^ kTables[1][at(p, 6)] ^
          kTables[0][at(p, 7)];
  }
  for (; left > 0; --left, ++p) crc = (crc >> 8) ^ kTables[0][(crc ^ *p) & 0xFF];
  return ~crc;
}

}  // namespace engine
