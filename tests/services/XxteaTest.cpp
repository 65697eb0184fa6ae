/*
 * Tests the XXTEA functions by enciphering text and reading it back, and by comparing them with a
 * second encipherer written here. The second one works on 32-bit words whose last word is the
 * length, so a test can pick a length that does not fit the data and see whether decryption
 * refuses it. Both sides share one key, given as text to the one and as words to the other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "services/Xxtea.h"

namespace {
// Wheeler and Needham's published encoding loop, written in its original shape, as an independent oracle
// for forging blocks that xxtea_encrypt would never make (a chosen length word).
void referenceEncipher(std::vector<uint32_t>& v, const uint32_t key[4]) {
  const uint32_t n = uint32_t(v.size());
  // The words form a ring, so z starts as the last word, the neighbour before word 0. v must not
  // be empty, as n divides 52; three words give 6 + 17 = 23 rounds.
  uint32_t rounds = 6 + 52 / n, sum = 0, z = v[n - 1], y, p, e;
  auto mx = [&] { return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z)); };
  do {
    sum += 0x9E3779B9;
    e = (sum >> 2) & 3;
    for (p = 0; p < n - 1; p++) {
      y = v[p + 1];
      z = v[p] += mx();
    }
    y = v[0];
    // The inner loop leaves p at n - 1, and mx reads it by reference to pick the key word for this
    // last step.
    z = v[n - 1] += mx();
  } while (--rounds);
}

std::string bytesOfWords(const std::vector<uint32_t>& words) {
  std::string bytes;
  for (uint32_t word : words) {
    for (int i = 0; i < 4; ++i) bytes += char((word >> (8 * i)) & 0xFF);
  }
  return bytes;
}

const unsigned char* bytesOf(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// "key" zero-padded to 16 bytes, as little-endian words.
constexpr uint32_t kKeyWords[4] = {0x0079656B, 0, 0, 0};
}  // namespace

TEST(Xxtea, RawBuffersAreNulTerminatedAndSizedByTheLengthWord) {
  const std::string key = "0123456789abcdef";
  for (size_t length = 1; length <= 9; ++length) {
    std::string value(length, 'v');
    size_t enciphered = 0;
    unsigned char* block = xxtea_encrypt(bytesOf(value), value.size(), bytesOf(key), key.size(), &enciphered);
    ASSERT_NE(block, nullptr);
    // Data is rounded up to whole words and one length word is added: 5 bytes give 4 * 2 + 4 = 12.
    EXPECT_EQ(enciphered, 4 * ((length + 3) / 4) + 4) << "length " << length;
    EXPECT_EQ(block[enciphered], 0);

    size_t deciphered = 0;
    unsigned char* back = xxtea_decrypt(block, enciphered, bytesOf(key), key.size(), &deciphered);
    std::free(block);
    ASSERT_NE(back, nullptr) << "length " << length;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back), deciphered), value);
    EXPECT_EQ(back[deciphered], 0);
    std::free(back);
  }
}

TEST(Xxtea, EncipheringMatchesThePublishedLoop) {
  std::vector<uint32_t> words = {0x64636261, 0x00006665, 6};  // "abcdef" and its length
  referenceEncipher(words, kKeyWords);
  EXPECT_EQ(xxteaEncrypt("abcdef", "key"), bytesOfWords(words));
}

TEST(Xxtea, SingleWordBlockIsLeftUnencipheredAndRefusedOnDecrypt) {
  EXPECT_EQ(xxteaEncrypt("", "any key"), std::string(4, '\0'));
  EXPECT_EQ(xxteaDecrypt(std::string(4, '\0'), "any key"), std::nullopt);
  EXPECT_EQ(xxteaDecrypt("", "any key"), std::nullopt);
}

TEST(Xxtea, DecryptAcceptsOnlyLengthsThatNeedExactlyTheWordsBeforeTheLengthWord) {
  struct Case {
    size_t words;
    uint32_t length;
    bool accepted;
  };
  // One data word holds 1 to 4 bytes and two hold 5 to 8, so length 4 is refused with two data
  // words. Adding 3 to 0xFFFFFFFF to round it up would wrap to 2 in 32 bits.
  const Case cases[] = {{2, 0, false}, {2, 1, true}, {2, 4, true},  {2, 5, false},         {3, 4, false},
                        {3, 5, true},  {3, 8, true}, {3, 9, false}, {2, 0xFFFFFFFF, false}};
  for (const Case& c : cases) {
    std::vector<uint32_t> words(c.words, 0x41414141);
    words.back() = c.length;
    referenceEncipher(words, kKeyWords);
    std::optional<std::string> plain = xxteaDecrypt(bytesOfWords(words), "key");
    EXPECT_EQ(plain.has_value(), c.accepted) << c.words << " words, length word " << c.length;
    if (plain) {
      EXPECT_EQ(*plain, std::string(c.length, 'A'));
    }
  }
}
