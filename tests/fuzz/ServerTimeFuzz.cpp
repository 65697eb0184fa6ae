// Arbitrary bytes as the time server's reply: reading it must never crash, and a reply that is a
// plain decimal number of up to nine digits reads as that number.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "services/TimeManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string body(reinterpret_cast<const char*>(data), size);
  int timestamp = TimeManager::parseTimestamp(body);
  bool plain = !body.empty() && body.size() <= 9 && body.find_first_not_of("0123456789") == std::string::npos;
  if (plain && timestamp != std::atoi(body.c_str())) {
    std::fprintf(stderr, "the reply '%s' read as %d\n", body.c_str(), timestamp);
    std::abort();
  }
  return 0;
}
