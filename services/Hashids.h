#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hashidsxx {

// The Hashids codec: lists of unsigned 64-bit numbers, and hexadecimal strings, to short salted strings
// and back. Every step and tie-break is fixed, so the same salt, minimum length and alphabet always give
// the same bytes. Strings are byte strings; characters are compared and summed as 8-bit codes.
class Hashids {
 public:
  // Throws std::invalid_argument when the alphabet has fewer than 16 characters (construction-time misuse;
  // the alphabets this game uses never do).
  Hashids(const std::string& salt, unsigned int minLength, const std::string& alphabet);
  virtual ~Hashids() = default;
  Hashids(const Hashids&) = default;
  Hashids(Hashids&&) = default;
  Hashids& operator=(const Hashids&) = default;
  Hashids& operator=(Hashids&&) = default;

  // The numbers from first to last, in order, as one string; an empty sequence gives "".
  template <typename Iterator>
  std::string encode(Iterator first, Iterator last) const {
    return encodeNumbers(std::vector<uint64_t>(first, last));
  }
  // Whatever numbers the text carries; input that no encode made gives meaningless numbers, not an error.
  std::vector<uint64_t> decode(const std::string& text) const;

  // Hexadecimal digits of the text (others are skipped) to a codec string, and back in lower case.
  std::string encodeHex(const std::string& text) const;
  std::string decodeHex(const std::string& text) const;

  const std::string& separators() const { return _separators; }
  const std::string& guards() const { return _guards; }
  const std::string& alphabet() const { return _alphabet; }

  // The salt shuffle, in place (returns the text) and on a copy.
  static std::string& _reorder(std::string& text, const std::string& salt);
  static std::string _reorder_norewrite(const std::string& text, const std::string& salt);
  static std::string _hash(uint64_t number, const std::string& alphabet);
  static uint64_t _unhash(const std::string& text, const std::string& alphabet);
  // Cuts the text at every splitter; pieces between two splitters may be empty, a trailing empty one is dropped.
  static std::vector<std::string> _split(const std::string& text, const std::string& splitters);

 private:
  std::string encodeNumbers(const std::vector<uint64_t>& numbers) const;
  std::string& _ensure_length(std::string& output, std::string& alphabet, uint32_t numberSum) const;

  std::string _salt;
  std::string _alphabet;
  unsigned int _min_length;
  std::string _separators;
  std::string _guards;
};

}  // namespace hashidsxx
