// Arbitrary text into Hashids decode, with the game's alphabet and minimum length: it must never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/Hashids.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const hashidsxx::Hashids codec("fuzz salt", 8, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  codec.decode(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
