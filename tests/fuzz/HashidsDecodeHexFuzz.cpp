// Arbitrary text into Hashids decodeHex must never crash; and any text's hex digits must survive
// encodeHex and decodeHex, lower-cased.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "services/Hashids.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const hashidsxx::Hashids codec("fuzz salt", 8, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  std::string input(reinterpret_cast<const char*>(data), size);
  codec.decodeHex(input);

  std::string hex;
  for (unsigned char c : input) {
    if (std::isxdigit(c)) hex += char(std::tolower(c));
  }
  if (codec.decodeHex(codec.encodeHex(input)) != hex) {
    std::fprintf(stderr, "hex digits lost on the way through encodeHex/decodeHex\n");
    std::abort();
  }
  return 0;
}
