// Arbitrary bytes as the check-in server's reply: parsing must never crash, and a user id only ever comes
// from an integer member.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/RIZODReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  parseRIZODReply(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
