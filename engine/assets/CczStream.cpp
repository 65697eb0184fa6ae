#include "engine/assets/CczStream.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {

constexpr std::string_view kSignature("CCZ!", 4);
constexpr std::size_t kHeaderBytes = 16;
constexpr std::uint32_t kZlib = 0;
constexpr std::uint32_t kNewestVersion = 2;
// Deflate cannot pack more than about 1032 bytes into one, so a larger claim is a lie;
// it is refused before anything is inflated or allocated for it.
constexpr std::uint64_t kMostInflatedPerByte = 1032;
// A 4096 × 4096 RGBA texture and room for its header and metadata.
constexpr std::uint64_t kLargestInflated = 4096ull * 4096ull * 4ull + 1024ull * 1024ull;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

CczStream::~CczStream() {
  if (started_) inflateEnd(&zlib_);
}

bool CczStream::open(std::string_view bytes, const char*& problem) {
  if (bytes.size() < kHeaderBytes || bytes.substr(0, kSignature.size()) != kSignature) {
    problem = "no CCZ header";
    return false;
  }
  if (bigEndian(bytes, 4, 2) != kZlib) {
    problem = "CCZ compression other than zlib";
    return false;
  }
  if (bigEndian(bytes, 6, 2) > kNewestVersion) {
    problem = "CCZ version newer than 2";
    return false;
  }
  std::string_view stream = bytes.substr(kHeaderBytes);
  length_ = bigEndian(bytes, 12, 4);
  if (length_ == 0 || length_ > kLargestInflated || length_ > stream.size() * kMostInflatedPerByte ||
      stream.size() > UINT_MAX) {
    problem = "CCZ inflated length out of range";
    return false;
  }
  if (started_ || inflateInit(&zlib_) != Z_OK) {
    problem = "zlib did not start";
    return false;
  }
  started_ = true;
  zlib_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
  zlib_.avail_in = static_cast<uInt>(stream.size());
  return true;
}

bool CczStream::read(void* out, std::size_t count) {
  if (!started_ || ended_ || count > length_ - std::min<std::uint64_t>(zlib_.total_out, length_)) return false;
  zlib_.next_out = static_cast<Bytef*>(out);
  while (count > 0) {
    auto chunk = static_cast<uInt>(std::min<std::size_t>(count, UINT_MAX));
    zlib_.avail_out = chunk;
    int status = inflate(&zlib_, Z_NO_FLUSH);
    count -= chunk - zlib_.avail_out;
    if (status == Z_STREAM_END) ended_ = true;
    if (status != Z_OK && !(ended_ && count == 0)) return false;
  }
  return true;
}

bool CczStream::skip(std::uint64_t count) {
  unsigned char scratch[4096];
  while (count > 0) {
    std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(count, sizeof scratch));
    if (!read(scratch, chunk)) return false;
    count -= chunk;
  }
  return true;
}

bool CczStream::finish() {
  if (!started_) return false;
  if (!ended_ && !skip(length_ - std::min<std::uint64_t>(zlib_.total_out, length_))) return false;
  if (!ended_) {
    // Every named byte is out; the checksum that ends the stream may still be to come.
    // Room for one byte more shows a stream longer than named.
    unsigned char extra = 0;
    zlib_.next_out = &extra;
    zlib_.avail_out = 1;
    ended_ = inflate(&zlib_, Z_FINISH) == Z_STREAM_END;
  }
  return ended_ && zlib_.total_out == length_;
}

}  // namespace engine
