// Arbitrary bytes as a stored value: decrypt must never crash and, for text without NUL, encrypting the
// input and decrypting it again must give the input back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "services/DataEncryptor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string kKey = "fuzz-key-0123";
  DataEncryptor* cipher = DataEncryptor::getInstance();
  std::string input(reinterpret_cast<const char*>(data), size);
  cipher->decrypt(input, kKey);

  if (input.find('\0') == std::string::npos && cipher->decrypt(cipher->encrypt(input, kKey), kKey) != input) {
    std::fprintf(stderr, "encrypt/decrypt round trip lost a value of %zu bytes\n", size);
    std::abort();
  }
  return 0;
}
