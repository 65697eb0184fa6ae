// Arbitrary bytes as the body of the lives time endpoint's reply: reading it must never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "lives/TimeReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  parseTimeReply(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
