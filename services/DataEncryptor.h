#pragma once

#include <string>

// Turns a value's text into the printable text the store keeps, and back: Base64 of the XXTEA block that
// holds the value's bytes and its length. Also two reversible scramblers whose parameters come from the
// caller: a Hashids form of hexadecimal strings and a letter-and-digits form of decimal strings.
class DataEncryptor {
 public:
  static DataEncryptor* getInstance();
  // Deleting the instance clears it, so the next getInstance() makes a new one.
  ~DataEncryptor();
  DataEncryptor(const DataEncryptor&) = delete;
  DataEncryptor& operator=(const DataEncryptor&) = delete;

  std::string encrypt(std::string text, std::string key);
  // The empty string when the stored text is not Base64 of a well-formed block for this key.
  std::string decrypt(std::string text, std::string key);
  // Whether the stored text is an enciphered block, whatever its key: Base64 of two whole words or more, as the
  // stored form of every value but the empty text is. Such a text decrypts to something only with its own key.
  bool isEnciphered(const std::string& text);

  // The Hashids form of a hexadecimal string (alphabet 0-9A-Z, minimum length 8), and back.
  std::string toHash(std::string text, std::string salt);
  std::string fromHash(std::string text, std::string salt);

  // "12345" with shifts 0, 0 becomes "L207". Shifts outside 0-25 (letter) and 0-9 (digit) count as 0.
  // toHashDigit gives "" for fewer than 3 digits or when the first two exceed 25; fromHashDigit gives "" for
  // fewer than 2 characters.
  std::string toHashDigit(std::string text, int letterShift, int digitShift);
  std::string fromHashDigit(std::string text, int letterShift, int digitShift);

 private:
  DataEncryptor() = default;
};
