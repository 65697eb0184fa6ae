// Arbitrary bytes as the promotion server's list of promoted apps: it must never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/AdServerReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  parsePromotedApps(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
