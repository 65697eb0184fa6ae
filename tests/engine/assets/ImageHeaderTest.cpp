/*
 * Feeds generated PNG and pvr.ccz bytes, whole, cut and damaged, to the size reader, which must
 * give width and height from the header alone or nothing at all.
 */
#include "engine/assets/ImageHeader.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/kit/ImageBytes.h"

using kit::pngBytes;
using kit::pvrCczBytes;
using kit::PvrVersion;

namespace {

void expectSize(const std::string& bytes, int width, int height, const std::string& what) {
  // The ASSERT below must come before the optional is read. It leaves only this helper, so a
  // caller's loop goes on with its next case.
  std::optional<engine::ImageSize> size = engine::readImageSize(bytes);
  ASSERT_TRUE(size.has_value()) << what;
  EXPECT_EQ(size->width, width) << what;
  EXPECT_EQ(size->height, height) << what;
}

// Takes its own copy, so the caller's bytes stay whole for other cases. The index must lie inside
// the string.
std::string withByte(std::string bytes, std::size_t at, char value) {
  bytes[at] = value;
  return bytes;
}

}  // namespace

TEST(ImageHeader, ReadsTheSizeOfEachFormatFromItsHeader) {
  struct Case {
    const char* what;
    std::string bytes;
    int width;
    int height;
  };
  const Case cases[] = {
      {"png 640x960", pngBytes(640, 960), 640, 960},
      {"png 1x2048", pngBytes(1, 2048), 1, 2048},
      {"pvr.ccz v3 1024x512", pvrCczBytes(1024, 512, PvrVersion::kV3), 1024, 512},
      {"pvr.ccz v2 256x2048", pvrCczBytes(256, 2048, PvrVersion::kV2), 256, 2048},
  };
  for (const Case& c : cases) expectSize(c.bytes, c.width, c.height, c.what);
}

TEST(ImageHeader, InflatesOnlyTheStartOfAPvrCcz) {
  std::string whole = pvrCczBytes(2048, 1024, PvrVersion::kV3, 1 << 20);
  // The first 16 bytes are the CCZ header, which leaves 104 bytes of compressed stream. That must
  // be enough for the PVR header, so a reader that wants the complete stream fails here.
  std::string start = whole.substr(0, 120);
  ASSERT_LT(start.size(), whole.size());
  expectSize(start, 2048, 1024, "first 120 bytes of a pvr.ccz");
}

TEST(ImageHeader, DamagedOrForeignDataHasNoSize) {
  std::string ccz = pvrCczBytes(64, 64, PvrVersion::kV3);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // In a PNG the signature takes 8 bytes and the chunk length 4, so byte 12 starts the chunk type.
  // A cut at 20 keeps the width but loses the height, and 0x80000000 is one more than an int
  // holds. In a CCZ, byte 5 belongs to the compression type and bytes 12 to 15 hold the big-endian
  // inflated length.
  const Case cases[] = {
      {"empty", ""},
      {"jpeg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + std::string(40, '\0')},
      {"png signature only", pngBytes(10, 10).substr(0, 8)},
      {"png cut inside IHDR", pngBytes(10, 10).substr(0, 20)},
      {"png first chunk not IHDR", withByte(pngBytes(10, 10), 12, 'X')},
      {"png zero width", pngBytes(0, 10)},
      {"png width past int", pngBytes(0x80000000u, 10)},
      {"ccz header only", ccz.substr(0, 16)},
      {"ccz not zlib", withByte(ccz, 5, 1)},
      {"ccz inflated length below a pvr header", withByte(withByte(ccz, 14, 0), 15, 40)},
      {"ccz stream garbage", ccz.substr(0, 16) + std::string(64, '\x55')},
      {"ccz stream cut before the pvr header ends", ccz.substr(0, 20)},
      {"ccz holding no pvr", kit::cczBytes(std::string(80, 'x'))},
      {"pvr v3 zero height", pvrCczBytes(64, 0, PvrVersion::kV3)},
  };
  for (const Case& c : cases) EXPECT_FALSE(engine::readImageSize(c.bytes).has_value()) << c.what;
}
