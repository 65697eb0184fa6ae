/*
 * Turns a pvr.ccz file into a picture of straight-alpha RGBA rows. readPvrCcz inflates the
 * fixed-size header, readHeader picks the version and reduces either form to one PixelLayout, and
 * the code after that no longer depends on the version. Sizes and offsets are checked against the
 * stream's length before the picture is allocated. The stream is read strictly forwards (header,
 * skip to the pixels, rows, finish), so these steps cannot change places.
 */
#include "engine/assets/PvrReader.h"

#include <cstdint>
#include <optional>

#include "engine/assets/CczStream.h"

namespace engine {

namespace {

// Both versions have a header of this length, so one read serves before the version is known.
constexpr std::size_t kHeaderBytes = 52;

constexpr std::uint32_t kV3Version = 0x03525650;         // "PVR\3"
constexpr std::uint32_t kV3VersionSwapped = 0x50565203;  // written on a big-endian machine
constexpr std::uint64_t kV3Rgba8888 = 0x0808080861626772;
constexpr std::uint32_t kV3Premultiplied = 0x02;

constexpr std::uint32_t kV2Tag = 0x21525650;  // "PVR!"
constexpr std::uint32_t kV2FormatMask = 0xFF;
constexpr std::uint32_t kV2Rgba8888 = 0x12;
constexpr std::uint32_t kV2Twiddled = 0x200;
constexpr std::uint32_t kV2CubeMap = 0x1000;
constexpr std::uint32_t kV2Volume = 0x4000;
constexpr std::uint32_t kV2VerticalFlip = 0x10000;

// Builds the number from its highest byte down, so the result depends on neither the machine's
// byte order nor alignment: the bytes 50 56 52 03 give 0x03525650. The caller must make sure four
// bytes exist from `at` on.
std::uint32_t littleEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint64_t littleEndian64(std::string_view bytes, std::size_t at) {
  return (static_cast<std::uint64_t>(littleEndian32(bytes, at + 4)) << 32) | littleEndian32(bytes, at);
}

// What the two header versions say, once checked.
struct PixelLayout {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint64_t dataOffset = 0;
  std::uint64_t dataBytes = 0;  // what the header says the pixels take, at least one level's worth
  bool premultiplied = false;
  bool bottomRowFirst = false;
};

// Has to pass before the sides are cast to int or multiplied; zero is refused along with sides
// that are too large.
bool sidesFit(std::uint32_t width, std::uint32_t height) {
  constexpr auto largest = static_cast<std::uint32_t>(kLargestPictureSide);
  return width > 0 && height > 0 && width <= largest && height <= largest;
}

// Widened to 64 bits before multiplying, so the product cannot wrap in 32 bits. A picture of 1024
// by 512 takes 2,097,152 bytes.
std::uint64_t levelBytes(const PixelLayout& layout) { return std::uint64_t{layout.width} * layout.height * 4; }

std::optional<PixelLayout> readV3Header(std::string_view bytes, const char*& problem) {
  if (littleEndian64(bytes, 8) != kV3Rgba8888) {
    problem = "PVR pixel format other than uncompressed RGBA8888";
    return std::nullopt;
  }
  PixelLayout layout;
  layout.height = littleEndian32(bytes, 24);
  layout.width = littleEndian32(bytes, 28);
  std::uint32_t depth = littleEndian32(bytes, 32);
  std::uint32_t surfaces = littleEndian32(bytes, 36);
  std::uint32_t faces = littleEndian32(bytes, 40);
  std::uint32_t metadata = littleEndian32(bytes, 48);
  // A depth of 0 passes as flat, like 1. More than one surface or face is accepted, since only the
  // first is read.
  if (!sidesFit(layout.width, layout.height) || depth > 1 || surfaces == 0 || faces == 0) {
    problem = "PVR texture size or layout out of range";
    return std::nullopt;
  }
  // Added in 64 bits: a huge metadata length stays huge and fails the length check in readPvrCcz,
  // where a 32-bit sum could wrap to a small offset.
  layout.dataOffset = kHeaderBytes + std::uint64_t{metadata};
  // This header version has no field for the data length, so one level's size stands in and the
  // comparison with `needed` passes; the stream's length is the real test.
  layout.dataBytes = levelBytes(layout);
  layout.premultiplied = (littleEndian32(bytes, 4) & kV3Premultiplied) != 0;
  return layout;
}

std::optional<PixelLayout> readV2Header(std::string_view bytes, const char*& problem) {
  std::uint32_t flags = littleEndian32(bytes, 16);
  if ((flags & kV2FormatMask) != kV2Rgba8888 || littleEndian32(bytes, 24) != 32) {
    problem = "PVR pixel format other than uncompressed RGBA8888";
    return std::nullopt;
  }
  // Twiddled pixels are not stored in row order, so copying row by row would scramble them.
  if (flags & (kV2Twiddled | kV2CubeMap | kV2Volume)) {
    problem = "PVR texture twiddled, cube map or volume";
    return std::nullopt;
  }
  PixelLayout layout;
  layout.height = littleEndian32(bytes, 4);
  layout.width = littleEndian32(bytes, 8);
  if (!sidesFit(layout.width, layout.height) || littleEndian32(bytes, 0) != kHeaderBytes) {
    problem = "PVR texture size or header length out of range";
    return std::nullopt;
  }
  layout.dataOffset = kHeaderBytes;
  layout.dataBytes = littleEndian32(bytes, 20);
  layout.bottomRowFirst = (flags & kV2VerticalFlip) != 0;
  return layout;
}

// A version 2 header starts with its own length instead of a version number, so it is recognised
// by the tag at offset 44.
std::optional<PixelLayout> readHeader(std::string_view bytes, const char*& problem) {
  std::uint32_t version = littleEndian32(bytes, 0);
  if (version == kV3Version) return readV3Header(bytes, problem);
  if (littleEndian32(bytes, 44) == kV2Tag) return readV2Header(bytes, problem);
  problem = version == kV3VersionSwapped ? "PVR written big-endian" : "not a PVR v2 or v3 texture";
  return std::nullopt;
}

// Divides each colour by alpha, rounding to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 =
// 128. Alpha 0 is skipped because it cannot divide, 255 because nothing would change. A colour
// above its alpha, such as 200 at alpha 100, works out at 510 and is held to 255.
void unpremultiply(std::uint8_t* pixels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i, pixels += 4) {
    unsigned alpha = pixels[3];
    if (alpha == 0 || alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) {
      unsigned value = (pixels[channel] * 255u + alpha / 2) / alpha;
      pixels[channel] = static_cast<std::uint8_t>(value > 255 ? 255 : value);
    }
  }
}

}  // namespace

std::shared_ptr<PictureData> readPvrCcz(std::string_view bytes, const char*& problem, const std::atomic<bool>* stop) {
  CczStream stream;
  if (!stream.open(bytes, problem)) return nullptr;
  char header[kHeaderBytes];
  if (!stream.read(header, sizeof header)) {
    problem = "shorter than a PVR header";
    return nullptr;
  }
  std::optional<PixelLayout> layout = readHeader(std::string_view(header, sizeof header), problem);
  if (!layout) return nullptr;
  std::uint64_t needed = levelBytes(*layout);
  // The offset is compared with the length first; the unsigned subtraction after it would
  // otherwise wrap to a huge number and let a short file through.
  if (layout->dataBytes < needed || layout->dataOffset > stream.length() ||
      stream.length() - layout->dataOffset < needed) {
    problem = "PVR pixel data shorter than its header says";
    return nullptr;
  }
  int width = static_cast<int>(layout->width);
  int height = static_cast<int>(layout->height);
  std::shared_ptr<PictureData> picture = PictureData::createUnfilled(width, height);
  if (!picture) {
    problem = "no memory for the pixels";
    return nullptr;
  }
  // The pixels inflate straight into the picture, row by row.
  bool whole = stream.skip(layout->dataOffset - kHeaderBytes);
  std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  for (int stored = 0; whole && stored < height; ++stored) {
    if (stop && *stop) {
      problem = "stopped before its last row";
      return nullptr;
    }
    // With the flip flag set, a picture 4 rows high puts stored row 0 into row 3 and stored row 3
    // into row 0.
    std::uint8_t* row = picture->row(layout->bottomRowFirst ? height - 1 - stored : stored);
    whole = stream.read(row, rowBytes);
    if (layout->premultiplied) unpremultiply(row, static_cast<std::size_t>(width));
  }
  // Filling the last row is not enough: finish() must succeed too, or the whole picture is
  // dropped.
  if (!whole || !stream.finish()) {
    problem = "CCZ data does not inflate to the length its header names";
    return nullptr;
  }
  return picture;
}

}  // namespace engine
