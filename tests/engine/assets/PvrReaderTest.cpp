/*
 * Builds tiny PVR textures in memory, wraps them in CCZ and checks what engine::readPvrCcz makes
 * of them. Both header versions are written around the same six pixels, so one comparison serves
 * every variant that must decode. The refusal cases start mostly from a valid file and spoil one
 * property, either in the PVR before compression or in the finished CCZ, then look for a telling
 * word in the reader's problem text. Field offsets used by the refusal cases depend on the order
 * in which the builders append their fields.
 */
#include "engine/assets/PvrReader.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "tests/kit/ImageBytes.h"

using engine::Color4B;

namespace {

// Appends the lowest byte first, the order of PVR header fields: 0x03525650 comes out as 50 56 52
// 03, which is "PVR" followed by the version byte 3.
void putLittle32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift <= 24; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// Overwrites four bytes in place, so the string must already reach at + 3 and its length stays the
// same.
void setLittle32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// CCZ header numbers are big-endian, unlike those of the PVR inside: 200 is written as 00 00 00
// C8.
void setBig32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}

// A 3 × 2 picture: red, green, blue on top; half-transparent white, clear, grey below.
const Color4B kPixels[6] = {{255, 0, 0, 255},     {0, 255, 0, 255}, {0, 0, 255, 255},
                            {255, 255, 255, 128}, {0, 0, 0, 0},     {100, 100, 100, 255}};

// Gives 24 bytes, four for each of the 3 × 2 pixels. With premultiply the half-transparent white
// is stored as 255 * 128 / 255 = 128 in each colour channel, while alpha stays as it is.
std::string pixelBytes(bool premultiply = false, bool bottomRowFirst = false) {
  std::string bytes;
  for (int row = 0; row < 2; ++row) {
    int y = bottomRowFirst ? 1 - row : row;
    for (int x = 0; x < 3; ++x) {
      Color4B c = kPixels[y * 3 + x];
      auto scaled = [&](std::uint8_t v) {
        return premultiply ? static_cast<char>(v * c.a / 255) : static_cast<char>(v);
      };
      bytes += {scaled(c.r), scaled(c.g), scaled(c.b), static_cast<char>(c.a)};
    }
  }
  return bytes;
}

// The header is 13 fields of four bytes, 52 in all, so the pixels start at 52 plus the metadata
// size. The refusal cases patch fields by offset: format at 8 and 12, height at 24, width at 28,
// depth at 32, surfaces at 36 and metadata size at 48. The flags and the premultiplied argument
// are independent, so a caller must set both to agree.
std::string pvr3(std::uint32_t flags = 0, const std::string& metadata = "", bool premultiplied = false) {
  std::string bytes;
  putLittle32(bytes, 0x03525650);
  putLittle32(bytes, flags);
  putLittle32(bytes, 0x61626772);                                          // "rgba"
  putLittle32(bytes, 0x08080808);                                          // 8 bits each
  putLittle32(bytes, 0);                                                   // colour space
  putLittle32(bytes, 0);                                                   // channel type
  putLittle32(bytes, 2);                                                   // height
  putLittle32(bytes, 3);                                                   // width
  for (std::uint32_t field : {1u, 1u, 1u, 1u}) putLittle32(bytes, field);  // depth, surfaces, faces, mipmaps
  putLittle32(bytes, static_cast<std::uint32_t>(metadata.size()));
  return bytes + metadata + pixelBytes(premultiplied);
}

// This header is also 52 bytes, with the data length at offset 20. Bit 0x10000 in the flags makes
// the rows go out bottom first too, so a reader that honours it gets the same upright picture.
std::string pvr2(std::uint32_t flags = 0x12) {
  std::string bytes;
  putLittle32(bytes, 52);
  putLittle32(bytes, 2);  // height
  putLittle32(bytes, 3);  // width
  putLittle32(bytes, 0);  // mipmaps
  putLittle32(bytes, flags);
  putLittle32(bytes, 24);  // data length
  putLittle32(bytes, 32);  // bits per pixel
  for (std::uint32_t mask : {0xFFu, 0xFF00u, 0xFF0000u, 0xFF000000u}) putLittle32(bytes, mask);
  putLittle32(bytes, 0x21525650);  // "PVR!"
  putLittle32(bytes, 1);
  return bytes + pixelBytes(false, (flags & 0x10000) != 0);
}

// Index i runs row by row: pixel 4 is x = 1, y = 1. A failed ASSERT leaves only this function,
// which is enough to keep a null or wrongly sized picture from being read, and the caller's loop
// goes on to its next case.
void expectThePixels(const std::shared_ptr<engine::PictureData>& picture, const char* what, int tolerance = 0) {
  ASSERT_NE(picture, nullptr) << what;
  ASSERT_EQ(picture->getWidth(), 3) << what;
  ASSERT_EQ(picture->getHeight(), 2) << what;
  for (int i = 0; i < 6; ++i) {
    Color4B got = picture->pixelAt(i % 3, i / 3);
    Color4B want = kPixels[i];
    // Premultiplying by zero alpha wipes out the colour, so for a clear pixel only the alpha can
    // be compared.
    if (want.a == 0) {
      EXPECT_EQ(got.a, 0) << what << " pixel " << i;
      continue;
    }
    EXPECT_NEAR(got.r, want.r, tolerance) << what << " pixel " << i;
    EXPECT_NEAR(got.g, want.g, tolerance) << what << " pixel " << i;
    EXPECT_NEAR(got.b, want.b, tolerance) << what << " pixel " << i;
    EXPECT_EQ(got.a, want.a) << what << " pixel " << i;
  }
}

}  // namespace

TEST(PvrReader, APvrCczFileDecodesToItsPixels) {
  struct Case {
    const char* what;
    std::string pvr;
    int tolerance;
  };
  // Twenty bytes of metadata move the pixels from offset 52 to 72, so a reader that ignored the
  // size field would show wrong colours. The premultiplied case allows a difference of 1 because
  // dividing the alpha back out works on rounded bytes.
  const Case cases[] = {
      {"v3", pvr3(), 0},
      {"v3 with metadata before the pixels", pvr3(0, std::string(20, 'm')), 0},
      {"v3 premultiplied, back to straight alpha", pvr3(0x02, "", true), 1},
      {"v2", pvr2(), 0},
      {"v2 stored bottom row first", pvr2(0x12 | 0x10000), 0},
  };
  for (const Case& c : cases) {
    const char* problem = nullptr;
    expectThePixels(engine::readPvrCcz(kit::cczBytes(c.pvr), problem), c.what, c.tolerance);
  }
}

// A loader going away sets the flag: the decode gives up at the next row instead of inflating the rest.
TEST(PvrReader, AStopAskedForGivesUpBeforeTheNextRow) {
  const std::string bytes = kit::cczBytes(pvr3());
  std::atomic<bool> stop{false};
  const char* problem = nullptr;
  // The same bytes decode while the flag is clear, so the null result further down can come only
  // from the flag.
  EXPECT_NE(engine::readPvrCcz(bytes, problem, &stop), nullptr);
  stop = true;
  EXPECT_EQ(engine::readPvrCcz(bytes, problem, &stop), nullptr);
  EXPECT_STREQ(problem, "stopped before its last row");
}

TEST(PvrReader, RefusesAnythingButAWholeUncompressedRgbaTextureAndSaysWhy) {
  struct Case {
    const char* what;
    std::function<std::string()> bytes;
    // A fragment that must occur in the reader's message, not the whole message.
    const char* problem;
  };
  // Changes the PVR before it is compressed, so the CCZ around it stays consistent and the refusal
  // has to come from the checks on the PVR.
  auto withPvr3 = [](std::function<void(std::string&)> change) {
    return [change] {
      std::string pvr = pvr3();
      change(pvr);
      return kit::cczBytes(pvr);
    };
  };
  // Changes the finished file instead: bytes 5 and 7 are the low bytes of the compression type and
  // version, and the inflated length is at 12.
  auto withCcz = [](std::function<void(std::string&)> change) {
    return [change] {
      std::string ccz = kit::cczBytes(pvr3());
      change(ccz);
      return ccz;
    };
  };
  // The valid PVR is 52 + 24 = 76 bytes. Naming 200 promises more than the stream holds, while 60
  // leaves 8 bytes for pixels that need 24. A metadata size of 0xFFFFFFF0 added to 52 in 32 bits
  // would wrap round to 36, so that case also catches a length check done in too narrow a type.
  const Case cases[] = {
      {"no bytes", [] { return std::string(); }, "CCZ header"},
      {"a PNG", [] { return kit::pngBytes(3, 2); }, "CCZ header"},
      {"bzip2 compression", withCcz([](std::string& b) { b[5] = 1; }), "zlib"},
      {"a newer CCZ version", withCcz([](std::string& b) { b[7] = 3; }), "version"},
      {"a longer inflated length", withCcz([](std::string& b) { setBig32(b, 12, 200); }), "length"},
      {"a shorter inflated length", withCcz([](std::string& b) { setBig32(b, 12, 60); }), "shorter"},
      {"an inflated length no stream that short holds", withCcz([](std::string& b) { setBig32(b, 12, 0x7FFFFFFF); }),
       "out of range"},
      {"a stream longer than its named length",
       [] {
         // The stream inflates to 81 bytes while the header names 76.
         std::string ccz = kit::cczBytes(pvr3() + "extra");
         setBig32(ccz, 12, static_cast<std::uint32_t>(pvr3().size()));
         return ccz;
       },
       "length"},
      {"a damaged stream", withCcz([](std::string& b) { b.resize(b.size() - 8); }), "inflate"},
      {"PVRTC pixels", withPvr3([](std::string& b) {
         // A zero high word turns the format from channel letters and bit widths into a number
         // from a list, so both words have to change.
         setLittle32(b, 8, 3);
         setLittle32(b, 12, 0);
       }),
       "RGBA8888"},
      {"RGB888 pixels", withPvr3([](std::string& b) { setLittle32(b, 8, 0x00626772); }), "RGBA8888"},
      {"big-endian", withPvr3([](std::string& b) { setLittle32(b, 0, 0x50565203); }), "big-endian"},
      {"no PVR at all", [] { return kit::cczBytes(std::string(60, 'x')); }, "not a PVR"},
      {"a short header", [] { return kit::cczBytes(pvr3().substr(0, 40)); }, "shorter than"},
      {"zero width", withPvr3([](std::string& b) { setLittle32(b, 28, 0); }), "size"},
      {"a side above the largest", withPvr3([](std::string& b) { setLittle32(b, 24, 4097); }), "size"},
      {"a volume", withPvr3([](std::string& b) { setLittle32(b, 32, 4); }), "layout"},
      {"no surfaces", withPvr3([](std::string& b) { setLittle32(b, 36, 0); }), "layout"},
      {"metadata past the end", withPvr3([](std::string& b) { setLittle32(b, 48, 0xFFFFFFF0); }), "shorter"},
      {"pixels cut short", [] { return kit::cczBytes(pvr3().substr(0, 52 + 20)); }, "shorter"},
      {"a taller texture than its pixels", withPvr3([](std::string& b) { setLittle32(b, 24, 3); }), "shorter"},
      {"v2 twiddled", [] { return kit::cczBytes(pvr2(0x12 | 0x200)); }, "twiddled"},
      {"v2 RGBA4444", [] { return kit::cczBytes(pvr2(0x10)); }, "RGBA8888"},
      {"v2 with a short data length",
       [] {
         // All 24 pixel bytes are still there; only the length the header declares is too small.
         std::string pvr = pvr2();
         setLittle32(pvr, 20, 4);
         return kit::cczBytes(pvr);
       },
       "shorter"},
  };
  for (const Case& c : cases) {
    // Starts as an empty string so that building a std::string from it below is valid even if the
    // reader sets no message.
    const char* problem = "";
    EXPECT_EQ(engine::readPvrCcz(c.bytes(), problem), nullptr) << c.what;
    EXPECT_NE(std::string(problem).find(c.problem), std::string::npos) << c.what << ": " << problem;
  }
}
