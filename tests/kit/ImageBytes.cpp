/*
 * Builds small image files in memory, byte by byte, for tests that need a header with a chosen
 * size. Integers are written by shifting, so the byte order does not depend on the machine:
 * big-endian for PNG and CCZ, little-endian for PVR. A pvr.ccz is made by joining a PVR header and
 * filler pixels, then passing both through the CCZ packer.
 */
#include "tests/kit/ImageBytes.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>

namespace kit {

namespace {

void putBig32(std::string& out, std::uint32_t value) {
  // Highest byte first: 13 becomes 00 00 00 0D.
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void putLittle32(std::string& out, std::uint32_t value) {
  // Lowest byte first: 52 becomes 34 00 00 00.
  for (int shift = 0; shift <= 24; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// Both versions come to 13 words, 52 bytes, and both put height before width.
std::string pvrHeader(unsigned width, unsigned height, PvrVersion version) {
  std::string header;
  if (version == PvrVersion::kV3) {
    putLittle32(header, 0x03525650);  // version
    putLittle32(header, 0);           // flags
    putLittle32(header, 7);           // pixel format (low word, RGBA8888 family)
    putLittle32(header, 0);           // pixel format (high word)
    putLittle32(header, 0);           // colour space
    putLittle32(header, 0);           // channel type
    putLittle32(header, height);
    putLittle32(header, width);
    for (int i = 0; i < 5; ++i) putLittle32(header, i < 3 ? 1 : 0);  // depth, surfaces, faces, mipmaps, metadata
  } else {
    putLittle32(header, 52);  // header length
    putLittle32(header, height);
    putLittle32(header, width);
    for (int i = 0; i < 8; ++i) putLittle32(header, 0);  // mipmaps, flags, data length, bpp, four bit masks
    putLittle32(header, 0x21525650);                     // "PVR!"
    putLittle32(header, 1);                              // surfaces
  }
  return header;
}

}  // namespace

std::string pngBytes(unsigned width, unsigned height) {
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  // IHDR data length: width 4, height 4 and the five bytes below.
  putBig32(bytes, 13);
  bytes += "IHDR";
  putBig32(bytes, width);
  putBig32(bytes, height);
  // The explicit length keeps the zero bytes; without it the string would end after two.
  bytes += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
  putBig32(bytes, 0);                               // CRC
  return bytes;
}

std::string cczBytes(const std::string& plain) {
  // compressBound gives the worst case for the buffer; compress then sets `packedSize` to the
  // bytes really written, and the resize drops the rest.
  uLongf packedSize = compressBound(static_cast<uLong>(plain.size()));
  std::string packed(packedSize, '\0');
  EXPECT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(plain.data()),
                     static_cast<uLong>(plain.size())),
            Z_OK);
  packed.resize(packedSize);

  std::string bytes = "CCZ!";
  putBig32(bytes, 0x00000002);  // zlib, version 2
  putBig32(bytes, 0);           // reserved
  // The size before compression, not the packed one.
  putBig32(bytes, static_cast<std::uint32_t>(plain.size()));
  return bytes + packed;
}

std::string pvrCczBytes(unsigned width, unsigned height, PvrVersion version, std::size_t pixelBytes) {
  // `pixelBytes` is independent of width and height, so a large image can be declared with little
  // data.
  return cczBytes(pvrHeader(width, height, version) + std::string(pixelBytes, '\x7f'));
}

}  // namespace kit
