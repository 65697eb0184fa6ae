// Arbitrary bytes as the ad server's interstitial-rate reply: it must never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/AdServerReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  parseInterstitialRatio(std::string(reinterpret_cast<const char*>(data), size), 50);
  return 0;
}
