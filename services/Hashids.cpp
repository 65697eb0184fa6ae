/*
 * Encodes lists of unsigned integers as text that depends on a salt, and decodes them again. The
 * constructor splits the given alphabet into disjoint digits, separators and guards. encodeNumbers
 * writes a lead character and then the numbers with separators between them, and guards set off
 * the padding of short results. decode finds the part between the guards and repeats the same
 * shuffles in the same order, so both sides need the same salt and alphabet. The hexadecimal pair
 * packs its text into such numbers.
 */
#include "services/Hashids.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace hashidsxx {

namespace {
constexpr char kSeparatorCandidates[] = "cfhistuCFHISTU";
constexpr char kHexDigits[] = "0123456789abcdefABCDEF";
constexpr double kSeparatorRatio = 3.5;
constexpr float kGuardRatio = 12.0f;
// encodeHex cuts the digits into chunks that fit 64 bits after the leading "1" that keeps their zeros.
constexpr size_t kHexChunk = 12;
// A character missing from the alphabet counts as the 32-bit not-found index.
constexpr uint64_t kNotFound = 4294967295u;

// Goes through unsigned char so that bytes above 127 do not turn negative where char is signed.
unsigned code(char c) { return static_cast<unsigned char>(c); }
}  // namespace

Hashids::Hashids(const std::string& salt, unsigned int minLength, const std::string& alphabet)
    : _salt(salt), _alphabet(alphabet), _min_length(minLength) {
  for (const char* c = kSeparatorCandidates; *c; ++c) {
    if (_alphabet.find(*c) != std::string::npos) _separators += *c;
  }
  _alphabet.erase(std::remove_if(_alphabet.begin(), _alphabet.end(),
                                 [&](char c) { return _separators.find(c) != std::string::npos; }),
                  _alphabet.end());
  if (_alphabet.size() + _separators.size() < 16) {
    throw std::invalid_argument("Alphabet must contain at least 16 unique characters");
  }

  _reorder(_separators, _salt);
  // For the 36 characters 0-9A-Z, 7 separators are found and 29 characters remain, so 9 are wanted
  // and 2 move over, leaving 27. Three of those then become guards and 24 stay as digits.
  size_t wanted = size_t(std::ceil(double(float(_alphabet.size())) / kSeparatorRatio));
  if (_separators.empty() || _separators.size() < wanted) {
    if (wanted == 1) wanted = 2;
    if (wanted > _separators.size()) {
      size_t moved = wanted - _separators.size();
      _separators += _alphabet.substr(0, moved);
      _alphabet.erase(0, moved);
    }
  }

  _reorder(_alphabet, _salt);
  size_t guardCount = size_t(std::ceil(float(_alphabet.size()) / kGuardRatio));
  std::string& guardSource = _alphabet.size() < 3 ? _separators : _alphabet;
  _guards = guardSource.substr(0, guardCount);
  guardSource.erase(0, guardCount);
}

// Shuffles in place and repeatably: each position from the end swaps with a lower one picked from
// the salt's bytes, which start over when they run out. "abcd" with salt "1" becomes "dabc".
std::string& Hashids::_reorder(std::string& text, const std::string& salt) {
  if (salt.empty() || text.size() < 2) return text;
  size_t k = 0;
  size_t sum = 0;
  for (size_t i = text.size() - 1; i > 0; --i, ++k) {
    k %= salt.size();
    size_t c = code(salt[k]);
    sum += c;
    std::swap(text[i], text[(c + k + sum) % i]);
  }
  return text;
}

std::string Hashids::_reorder_norewrite(const std::string& text, const std::string& salt) {
  std::string copy = text;
  return _reorder(copy, salt);
}

// Positional notation with the alphabet as digits: in "abcd", 6 is "bc" (1 * 4 + 2). The do loop
// gives zero its one character.
std::string Hashids::_hash(uint64_t number, const std::string& alphabet) {
  std::string digits;
  do {
    digits += alphabet[number % alphabet.size()];
    number /= alphabet.size();
  } while (number != 0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

uint64_t Hashids::_unhash(const std::string& text, const std::string& alphabet) {
  uint64_t number = 0;
  for (char c : text) {
    size_t position = alphabet.find(c);
    number = number * alphabet.size() + (position == std::string::npos ? kNotFound : position);
  }
  return number;
}

// A splitter at the start yields an empty first piece, while one at the end adds nothing.
std::vector<std::string> Hashids::_split(const std::string& text, const std::string& splitters) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (splitters.find(c) != std::string::npos) {
      pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

std::string Hashids::encodeNumbers(const std::vector<uint64_t>& numbers) const {
  if (numbers.empty()) return "";
  // Unsigned so that it wraps rather than overflows on absurdly long lists.
  uint32_t numberSum = 0;
  for (size_t i = 0; i < numbers.size(); ++i) numberSum += uint32_t(numbers[i] % (i + 100));

  std::string alphabet = _alphabet;
  const char lead = alphabet[numberSum % alphabet.size()];
  std::string output(1, lead);
  for (size_t i = 0; i < numbers.size(); ++i) {
    // Each number gets a fresh shuffle built on the previous order, so equal numbers can look
    // different and decoding must go from left to right.
    _reorder(alphabet, lead + _salt + alphabet);
    std::string last = _hash(numbers[i], alphabet);
    output += last;
    uint64_t rest = numbers[i] % (code(last[0]) + i);
    output += _separators[rest % _separators.size()];
  }
  // Drops the separator written after the last number.
  output.pop_back();

  if (output.size() < _min_length) _ensure_length(output, alphabet, numberSum);
  return output;
}

std::string& Hashids::_ensure_length(std::string& output, std::string& alphabet, uint32_t numberSum) const {
  output.insert(output.begin(), _guards[(numberSum + code(output[0])) % _guards.size()]);
  // After the insertion, index 2 holds the first digit of the first number, which exists because
  // _hash returns at least one character.
  if (output.size() < _min_length) output += _guards[(numberSum + code(output[2])) % _guards.size()];

  const size_t split = alphabet.size() / 2;
  while (output.size() < _min_length) {
    alphabet = _reorder_norewrite(alphabet, alphabet);
    output = alphabet.substr(split) + output + alphabet.substr(0, split);
    // Trims both ends evenly around the middle. With 24 digits, minimum length 8 and 4 characters
    // so far, the 28 are cut from index 10, leaving two of padding on each side.
    if (output.size() > _min_length) output = output.substr((output.size() - _min_length) / 2, _min_length);
  }
  return output;
}

std::vector<uint64_t> Hashids::decode(const std::string& text) const {
  std::vector<uint64_t> numbers;
  std::vector<std::string> pieces = _split(text, _guards);
  if (pieces.empty()) return numbers;
  // With a guard in front, the numbers are in the second piece, whether or not padding precedes
  // the guard.
  const std::string& piece = pieces.size() >= 2 ? pieces[1] : pieces[0];
  if (piece.empty()) return numbers;

  const char lead = piece[0];
  std::string alphabet = _alphabet;
  for (const std::string& part : _split(piece.substr(1), _separators)) {
    // Cutting the salt to the alphabet's length does not alter the shuffle: _reorder takes one
    // step fewer than that and reads no further.
    _reorder(alphabet, (lead + _salt + alphabet).substr(0, alphabet.size()));
    numbers.push_back(_unhash(part, alphabet));
  }
  return numbers;
}

std::string Hashids::encodeHex(const std::string& text) const {
  std::vector<uint64_t> numbers;
  std::string chunk;
  auto takeChunk = [&] {
    // "00ff" is read as hexadecimal 100ff; without the 1 its zeros would be lost.
    numbers.push_back(std::strtoull(("1" + chunk).c_str(), nullptr, 16));
    chunk.clear();
  };
  for (char c : text) {
    if (std::string_view(kHexDigits).find(c) == std::string_view::npos) continue;
    chunk += c;
    if (chunk.size() == kHexChunk) takeChunk();
  }
  if (!chunk.empty()) takeChunk();
  return encodeNumbers(numbers);
}

std::string Hashids::decodeHex(const std::string& text) const {
  std::string hex;
  for (uint64_t number : decode(text)) {
    char digits[20];
    std::snprintf(digits, sizeof digits, "%llx", static_cast<unsigned long long>(number));
    // Skips the leading 1 again. The digits are printed in lowercase, so "ABC" comes back as
    // "abc".
    hex += digits + 1;
  }
  return hex;
}

}  // namespace hashidsxx
