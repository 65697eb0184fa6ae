#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// The contents of a CCZ file, inflated as they are read, so that they can go straight
// to where they belong. A CCZ file is a 16-byte header ("CCZ!", then big-endian: the
// compression type, 0 for zlib; the version, up to 2; a reserved word; the inflated
// length) and a zlib stream.
class CczStream {
 public:
  CczStream() = default;
  ~CczStream();
  CczStream(const CczStream&) = delete;
  CczStream& operator=(const CczStream&) = delete;

  // Checks the header and starts inflating `bytes`, which must outlive the stream;
  // false, with `problem` set, when the header is wrong.
  bool open(std::string_view bytes, const char*& problem);
  // The inflated length the header names.
  std::uint64_t length() const { return length_; }

  // Inflates the next `count` bytes into `out`; false when the stream ends or breaks first.
  bool read(void* out, std::size_t count);
  // Inflates and drops the next `count` bytes.
  bool skip(std::uint64_t count);
  // Whether what is left inflates to exactly the named length, checksum included.
  bool finish();

 private:
  z_stream zlib_{};
  bool started_ = false;
  bool ended_ = false;
  std::uint64_t length_ = 0;
};

}  // namespace engine
