#include "services/Xxtea.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {
constexpr uint32_t kDelta = 0x9E3779B9;
constexpr size_t kKeyBytes = 16;
// Blocks up to this many words (the stored values are short) are worked on the stack.
constexpr size_t kStackWords = 64;

using Key = std::array<uint32_t, kKeyBytes / 4>;

// The words of one block: on the stack when small, else on the heap.
class Block {
 public:
  explicit Block(size_t wordCount) : size_(wordCount) {
    if (wordCount > kStackWords) large_.resize(wordCount);
  }
  uint32_t* words() { return size_ > kStackWords ? large_.data() : small_.data(); }
  size_t size() const { return size_; }

 private:
  size_t size_;
  std::array<uint32_t, kStackWords> small_;
  std::vector<uint32_t> large_;
};

// Little-endian words of the bytes, the last word filled up with zero bytes.
void loadWords(const unsigned char* bytes, size_t length, uint32_t* words, size_t wordCount) {
  for (size_t w = 0; w < wordCount; ++w) words[w] = 0;
  for (size_t i = 0; i < length; ++i) words[i / 4] |= uint32_t(bytes[i]) << (8 * (i % 4));
}

void storeBytes(const uint32_t* words, size_t length, unsigned char* out) {
  for (size_t i = 0; i < length; ++i) out[i] = uint8_t(words[i / 4] >> (8 * (i % 4)));
}

Key keyBlock(const unsigned char* key, size_t keyLength) {
  Key block;
  loadWords(key, keyLength < kKeyBytes ? keyLength : kKeyBytes, block.data(), block.size());
  return block;
}

uint32_t mix(uint32_t sum, uint32_t y, uint32_t z, size_t p, uint32_t e, const Key& key) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

// Blocks of fewer than two words are left as they are. The last word's neighbour is the first.
void encipher(uint32_t* v, size_t n, const Key& key) {
  if (n < 2) return;
  uint32_t rounds = 6 + 52 / uint32_t(n);
  uint32_t sum = 0;
  uint32_t z = v[n - 1];
  while (rounds-- > 0) {
    sum += kDelta;
    uint32_t e = (sum >> 2) & 3;
    size_t p = 0;
    for (; p < n - 1; ++p) z = v[p] += mix(sum, v[p + 1], z, p, e, key);
    z = v[p] += mix(sum, v[0], z, p, e, key);
  }
}

void decipher(uint32_t* v, size_t n, const Key& key) {
  if (n < 2) return;
  uint32_t rounds = 6 + 52 / uint32_t(n);
  uint32_t sum = rounds * kDelta;
  uint32_t y = v[0];
  while (rounds-- > 0) {
    uint32_t e = (sum >> 2) & 3;
    size_t p = n - 1;
    for (; p > 0; --p) y = v[p] -= mix(sum, y, v[p - 1], p, e, key);
    y = v[0] -= mix(sum, y, v[n - 1], 0, e, key);
    sum -= kDelta;
  }
}

// The block enciphered from data: the value's words and its length word.
bool encipheredBlock(const unsigned char* data, size_t dataLength, const unsigned char* key, size_t keyLength,
                     Block& block) {
  if (dataLength > std::numeric_limits<uint32_t>::max()) return false;
  size_t valueWords = block.size() - 1;
  loadWords(data, dataLength, block.words(), valueWords);
  block.words()[valueWords] = uint32_t(dataLength);
  encipher(block.words(), block.size(), keyBlock(key, keyLength));
  return true;
}

// The length of the value deciphered into the block, or nothing when its length word is out of range.
std::optional<size_t> decipheredBlock(const unsigned char* data, size_t dataLength, const unsigned char* key,
                                      size_t keyLength, Block& block) {
  size_t n = block.size();
  if (n < 2) return std::nullopt;
  loadWords(data, dataLength, block.words(), n);
  decipher(block.words(), n, keyBlock(key, keyLength));
  // The length word must name a length that needs exactly the n - 1 words before it.
  uint64_t length = block.words()[n - 1];
  if (length + 7 < 4 * n || length > 4 * n - 4) return std::nullopt;
  return size_t(length);
}

unsigned char* mallocCopy(const uint32_t* words, size_t length, size_t* outLength) {
  auto* out = static_cast<unsigned char*>(std::malloc(length + 1));
  if (!out) return nullptr;
  storeBytes(words, length, out);
  out[length] = 0;
  *outLength = length;
  return out;
}
}  // namespace

unsigned char* xxtea_encrypt(const unsigned char* data, size_t dataLength, const unsigned char* key, size_t keyLength,
                             size_t* outLength) {
  Block block((dataLength + 3) / 4 + 1);
  if (!encipheredBlock(data, dataLength, key, keyLength, block)) return nullptr;
  return mallocCopy(block.words(), 4 * block.size(), outLength);
}

unsigned char* xxtea_decrypt(const unsigned char* data, size_t dataLength, const unsigned char* key, size_t keyLength,
                             size_t* outLength) {
  Block block((dataLength + 3) / 4);
  std::optional<size_t> length = decipheredBlock(data, dataLength, key, keyLength, block);
  return length ? mallocCopy(block.words(), *length, outLength) : nullptr;
}

namespace {
const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string bytesOfBlock(Block& block, size_t length) {
  std::string bytes(length, '\0');
  storeBytes(block.words(), length, reinterpret_cast<unsigned char*>(bytes.data()));
  return bytes;
}
}  // namespace

std::optional<std::string> xxteaEncrypt(std::string_view data, std::string_view key) {
  Block block((data.size() + 3) / 4 + 1);
  if (!encipheredBlock(bytesOf(data), data.size(), bytesOf(key), key.size(), block)) return std::nullopt;
  return bytesOfBlock(block, 4 * block.size());
}

std::optional<std::string> xxteaDecrypt(std::string_view data, std::string_view key) {
  Block block((data.size() + 3) / 4);
  std::optional<size_t> length = decipheredBlock(bytesOf(data), data.size(), bytesOf(key), key.size(), block);
  if (!length) return std::nullopt;
  return bytesOfBlock(block, *length);
}
