/*
 * Checks the engine's CRC-32 against fixed values and against zlib, and that a checksum can be
 * carried on from one piece of data to the next.
 */
#include "engine/base/Crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {
std::uint32_t zlibCrc(const std::string& bytes) {
  return std::uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}
}  // namespace

TEST(Crc32, MatchesKnownValues) {
  EXPECT_EQ(engine::crc32(""), 0u);
  EXPECT_EQ(engine::crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(engine::crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

// Every length around the eight-byte steps, at every offset into a buffer, with every byte value in play.
TEST(Crc32, MatchesZlibAtEveryLengthAndOffset) {
  std::string all;
  // Because 151 is odd, 256 steps in a row give 256 different bytes, so the 600 bytes hold every
  // value at least twice.
  for (int i = 0; i < 600; ++i) all += char((i * 151 + 7) & 0xFF);
  for (size_t offset = 0; offset < 8; ++offset) {
    for (size_t length = 0; length <= 80; ++length) {
      std::string piece = all.substr(offset, length);
      EXPECT_EQ(engine::crc32(piece), zlibCrc(piece)) << "offset " << offset << ", length " << length;
    }
  }
  EXPECT_EQ(engine::crc32(all), zlibCrc(all));
}

TEST(Crc32, ContinuesFromAnEarlierCrc) {
  const std::string key = "COLLECTION_UNLOCK_0_4";
  const std::string value = "c2FtcGxlIHZhbHVl";
  // Passing the key's checksum as the start must equal one pass over both strings joined.
  EXPECT_EQ(engine::crc32(value, engine::crc32(key)), engine::crc32(key + value));
}
