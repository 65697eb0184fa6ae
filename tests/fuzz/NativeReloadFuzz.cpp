// Arbitrary bytes as the ad server's native-video reload reply: it must never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/AdServerReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  parseNativeReloadInterval(std::string(reinterpret_cast<const char*>(data), size), 420.0f);
  return 0;
}
