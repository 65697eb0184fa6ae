#include "services/DataEncryptor.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "engine/base/Base64.h"
#include "services/Hashids.h"
#include "services/Xxtea.h"

namespace {
DataEncryptor* instance = nullptr;

constexpr char kHashAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr unsigned kHashMinLength = 8;
constexpr int64_t kLetters = 26;
constexpr int kLargestDigitShift = 9;
// The first two digits ride in the leading letter; 26 would take the same letter as 00 and read back as 00.
constexpr int64_t kLargestHead = kLetters - 1;
// Two digits ride in the letter and at least one follows; a three-digit text scrambles to two characters.
constexpr size_t kShortestPlain = 3;
constexpr size_t kShortestScrambled = 2;
constexpr size_t kWordBytes = 4;
// A value's words and its length word: the empty text alone has no value word and is not enciphered.
constexpr size_t kShortestEncipheredBlock = 2 * kWordBytes;

hashidsxx::Hashids hashCodec(const std::string& salt) {
  return hashidsxx::Hashids(salt, kHashMinLength, kHashAlphabet);
}

// Modulo that stays in [0, m) for negative values too (characters other than digits give those).
int64_t wrap(int64_t value, int64_t m) { return (value % m + m) % m; }

// The leading decimal number of the text as a signed 32-bit value; too large reads as the limit.
int64_t readInt32(const std::string& text) {
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return value;
}

std::vector<int64_t> digitValues(const std::string& text, size_t from) {
  std::vector<int64_t> values;
  for (size_t i = from; i < text.size(); ++i) values.push_back(int64_t(static_cast<unsigned char>(text[i])) - '0');
  return values;
}

// Swapping neighbours is its own inverse, so both directions use this; with an odd count the last
// value stays put.
void swapPairs(std::vector<int64_t>& values) {
  for (size_t i = 0; i + 1 < values.size(); i += 2) std::swap(values[i], values[i + 1]);
}

int clampShift(int shift, int largest) { return shift >= 0 && shift <= largest ? shift : 0; }
}  // namespace

DataEncryptor* DataEncryptor::getInstance() {
  if (!instance) instance = new DataEncryptor();
  return instance;
}

DataEncryptor::~DataEncryptor() {
  if (instance == this) instance = nullptr;
}

std::string DataEncryptor::encrypt(std::string text, std::string key) {
  return engine::base64Encode(xxteaEncrypt(text, key).value_or(""));
}

std::string DataEncryptor::decrypt(std::string text, std::string key) {
  std::string block;
  // Text that is not Base64 or decodes to nothing ends here, before the cipher sees an empty
  // block.
  if (!engine::base64Decode(text, block) || block.empty()) return "";
  return xxteaDecrypt(block, key).value_or("");
}

bool DataEncryptor::isEnciphered(const std::string& text) {
  std::string block;
  return engine::base64Decode(text, block) && block.size() >= kShortestEncipheredBlock &&
         block.size() % kWordBytes == 0;
}

std::string DataEncryptor::toHash(std::string text, std::string salt) { return hashCodec(salt).encodeHex(text); }

std::string DataEncryptor::fromHash(std::string text, std::string salt) { return hashCodec(salt).decodeHex(text); }

std::string DataEncryptor::toHashDigit(std::string text, int letterShift, int digitShift) {
  int64_t a = clampShift(letterShift, kLetters - 1);
  int64_t b = clampShift(digitShift, kLargestDigitShift);
  if (text.size() < kShortestPlain) return "";
  std::vector<int64_t> d = digitValues(text, 0);
  int64_t head = 10 * d[0] + d[1];
  if (head > kLargestHead) return "";

  std::vector<int64_t> t;
  for (size_t j = 0; j + 2 < d.size(); ++j) {
    // The shift grows with the position: with digitShift 0 the digits 3, 4, 5 become 3, 5, 7.
    int64_t s = b + int64_t(j);
    t.push_back(wrap(d[j + 2] + (s > 9 ? s - 10 : s), 10));
  }
  swapPairs(t);
  // The last value stays as it is and is added to the others, so the decoder can read it and
  // subtract it: 5, 3, 7 becomes 2, 0, 7.
  for (size_t j = 0; j + 1 < t.size(); ++j) t[j] = (t[j] + t.back()) % 10;

  std::string digits;
  for (int64_t value : t) digits += char('0' + value);
  // Long digit texts clamp to the same limit here and in fromHashDigit, so the offset in the
  // letter still cancels out.
  int64_t n = readInt32(digits);
  // For "12345" with shifts 0, 12 + 207 is 219, which leaves 11 modulo 26, hence "L".
  return char('A' + wrap(head + a + n, kLetters)) + digits;
}

std::string DataEncryptor::fromHashDigit(std::string text, int letterShift, int digitShift) {
  int64_t a = clampShift(letterShift, kLetters - 1);
  int64_t b = clampShift(digitShift, kLargestDigitShift);
  if (text.size() < kShortestScrambled) return "";
  int64_t letter = int64_t(static_cast<unsigned char>(text[0])) - 'A';
  int64_t h = wrap(a + readInt32(text.substr(1)), kLetters);
  // For "L207" the letter is 11 and h is 207 modulo 26, or 25, so 11 - 25 + 26 restores 12.
  int64_t head = letter < h ? letter - h + kLetters : letter - h;

  std::vector<int64_t> t = digitValues(text, 1);
  // The subtraction comes before the swap because the encoder added after swapping.
  for (size_t j = 0; j + 1 < t.size(); ++j) {
    t[j] -= t.back();
    if (t[j] < 0) t[j] += 10;
  }
  swapPairs(t);

  char headText[32];
  // Padding to two digits brings a head of 5 back as "05".
  std::snprintf(headText, sizeof headText, "%02lld", static_cast<long long>(head));
  std::string result = headText;
  for (size_t j = 0; j < t.size(); ++j) {
    // Adds what the encoder's shift lacks to ten, and wrap drops the carry: 5 + 9 gives 4.
    int64_t c = 10 - b - int64_t(j);
    if (c < 0) c += 10;
    result += char('0' + wrap(t[j] + c, 10));
  }
  return result;
}
