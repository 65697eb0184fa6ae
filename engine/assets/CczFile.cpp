#include "engine/assets/CczFile.h"

#include <zlib.h>

#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view kSignature("CCZ!", 4);
constexpr std::size_t kHeaderBytes = 16;
constexpr std::uint16_t kZlib = 0;
constexpr std::uint16_t kNewestVersion = 2;
// Deflate cannot pack more than about 1032 bytes into one, so a larger claim is a lie;
// checking it first keeps a damaged header from asking for a huge buffer.
constexpr std::uint64_t kMostInflatedPerByte = 1032;
// A 4096 × 4096 RGBA texture and room for its header and metadata.
constexpr std::uint64_t kLargestInflated = 4096ull * 4096ull * 4ull + 1024ull * 1024ull;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

std::optional<std::string> inflateCcz(std::string_view bytes, const char*& problem) {
  if (bytes.size() < kHeaderBytes || bytes.substr(0, kSignature.size()) != kSignature) {
    problem = "no CCZ header";
    return std::nullopt;
  }
  if (bigEndian(bytes, 4, 2) != kZlib) {
    problem = "CCZ compression other than zlib";
    return std::nullopt;
  }
  if (bigEndian(bytes, 6, 2) > kNewestVersion) {
    problem = "CCZ version newer than 2";
    return std::nullopt;
  }
  std::uint64_t length = bigEndian(bytes, 12, 4);
  std::string_view stream = bytes.substr(kHeaderBytes);
  if (length == 0 || length > kLargestInflated || length > stream.size() * kMostInflatedPerByte) {
    problem = "CCZ inflated length out of range";
    return std::nullopt;
  }

  std::string inflated(static_cast<std::size_t>(length), '\0');
  z_stream zlib{};
  if (inflateInit(&zlib) != Z_OK) {
    problem = "zlib did not start";
    return std::nullopt;
  }
  zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
  zlib.avail_in = static_cast<uInt>(stream.size());
  zlib.next_out = reinterpret_cast<Bytef*>(inflated.data());
  zlib.avail_out = static_cast<uInt>(inflated.size());
  int status = inflate(&zlib, Z_FINISH);
  bool whole = status == Z_STREAM_END && zlib.total_out == length;
  inflateEnd(&zlib);
  if (!whole) {
    problem = "CCZ data does not inflate to the length its header names";
    return std::nullopt;
  }
  return inflated;
}

}  // namespace engine
