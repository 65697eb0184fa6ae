/*
 * Enciphers and deciphers byte strings by packing them into 32-bit words, running the rounds over
 * those words in place and unpacking the result. The two C-style functions do this work and hand
 * out malloc'd buffers; the string forms call them and pass the buffer to owned(), which copies
 * and frees it. Both directions must derive the same key words and the same sequence of sums, so
 * encipher and decipher have to be changed together.
 */
#include "services/Xxtea.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace {
constexpr uint32_t kDelta = 0x9E3779B9;
constexpr size_t kKeyBytes = 16;

using Words = std::vector<uint32_t>;

// The buffers come from malloc, so they must go back through free and not through delete.
struct FreeDeleter {
  void operator()(unsigned char* buffer) const { std::free(buffer); }
};
using MallocBuffer = std::unique_ptr<unsigned char, FreeDeleter>;

// Little-endian words of the bytes, the last word filled up with zero bytes.
Words toWords(const unsigned char* bytes, size_t length, size_t wordCount) {
  Words words(wordCount, 0);
  // The bytes 01 02 03 become the single word 0x00030201, whatever the byte order of the machine.
  for (size_t i = 0; i < length; ++i) words[i / 4] |= uint32_t(bytes[i]) << (8 * (i % 4));
  return words;
}

// A malloc'd copy of the first length bytes of the words, NUL-terminated.
unsigned char* toBytes(const Words& words, size_t length, size_t* outLength) {
  auto* out = static_cast<unsigned char*>(std::malloc(length + 1));
  if (!out) return nullptr;
  for (size_t i = 0; i < length; ++i) out[i] = uint8_t(words[i / 4] >> (8 * (i % 4)));
  out[length] = 0;
  *outLength = length;
  return out;
}

Words keyBlock(const unsigned char* key, size_t keyLength) {
  return toWords(key, keyLength < kKeyBytes ? keyLength : kKeyBytes, kKeyBytes / 4);
}

// y is the word after position p and z the word before it, both wrapping round the block. The key
// index stays within 0 to 3, because p & 3 and e are both two-bit numbers.
uint32_t mix(uint32_t sum, uint32_t y, uint32_t z, size_t p, uint32_t e, const Words& key) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

// Blocks of fewer than two words are left as they are.
void encipher(Words& v, const Words& key) {
  size_t n = v.size();
  if (n < 2) return;
  // Short blocks get more rounds: 2 words take 6 + 26 = 32, and 53 or more take 6.
  uint32_t rounds = 6 + 52 / uint32_t(n);
  uint32_t sum = 0;
  uint32_t z = v[n - 1];
  while (rounds-- > 0) {
    sum += kDelta;
    uint32_t e = (sum >> 2) & 3;
    // Words change in place, so z is the word just written and the last word's y is the new v[0].
    for (size_t p = 0; p < n; ++p) {
      uint32_t y = v[(p + 1) % n];
      z = v[p] += mix(sum, y, z, p, e, key);
    }
  }
}

void decipher(Words& v, const Words& key) {
  size_t n = v.size();
  if (n < 2) return;
  uint32_t rounds = 6 + 52 / uint32_t(n);
  // Starts from the sum encipher ended with, wrapping at 32 bits in the same way, and undoes its
  // steps in reverse order.
  uint32_t sum = rounds * kDelta;
  uint32_t y = v[0];
  while (rounds-- > 0) {
    uint32_t e = (sum >> 2) & 3;
    for (size_t p = n; p-- > 0;) {
      // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero when p is
      // 0.
      uint32_t z = v[(p + n - 1) % n];
      y = v[p] -= mix(sum, y, z, p, e, key);
    }
    sum -= kDelta;
  }
}
}  // namespace

unsigned char* xxtea_encrypt(const unsigned char* data, size_t dataLength, const unsigned char* key, size_t keyLength,
                             size_t* outLength) {
  if (dataLength > std::numeric_limits<uint32_t>::max()) return nullptr;
  size_t valueWords = (dataLength + 3) / 4;
  // Five bytes need two words, so the block has three and the result is 12 bytes long.
  Words block = toWords(data, dataLength, valueWords + 1);
  block[valueWords] = uint32_t(dataLength);
  encipher(block, keyBlock(key, keyLength));
  return toBytes(block, 4 * block.size(), outLength);
}

unsigned char* xxtea_decrypt(const unsigned char* data, size_t dataLength, const unsigned char* key, size_t keyLength,
                             size_t* outLength) {
  size_t n = (dataLength + 3) / 4;
  if (n < 2) return nullptr;
  Words block = toWords(data, dataLength, n);
  decipher(block, keyBlock(key, keyLength));
  // The length word must name a length that needs exactly the n - 1 words before it.
  uint64_t length = block[n - 1];
  // With n = 3 the lengths 5 to 8 pass; 4 would have needed one word and 9 three.
  if (length + 7 < 4 * n || length > 4 * n - 4) return nullptr;
  return toBytes(block, size_t(length), outLength);
}

namespace {
// Takes the buffer over, so it is freed on every path.
std::optional<std::string> owned(unsigned char* buffer, size_t length) {
  MallocBuffer held(buffer);
  if (!held) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(held.get()), length);
}

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
}  // namespace

std::optional<std::string> xxteaEncrypt(std::string_view data, std::string_view key) {
  size_t length = 0;
  unsigned char* buffer = xxtea_encrypt(bytesOf(data), data.size(), bytesOf(key), key.size(), &length);
  return owned(buffer, length);
}

std::optional<std::string> xxteaDecrypt(std::string_view data, std::string_view key) {
  size_t length = 0;
  unsigned char* buffer = xxtea_decrypt(bytesOf(data), data.size(), bytesOf(key), key.size(), &length);
  return owned(buffer, length);
}
