/*
 * Converts bytes to Base64 text and back by packing three bytes into a 24-bit number and cutting
 * it into four 6-bit values, or the reverse.
 */
#include "engine/base/Base64.h"

#include <cstdint>

namespace engine {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string base64Encode(std::string_view bytes) {
  std::string out;
  // Rounds up to whole quads: 4 bytes need 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // The uint8_t casts keep bytes above 127 from being sign-extended where char is signed.
    uint32_t n = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  size_t rest = bytes.size() - i;
  // One byte left gives two characters and "==", two give three and "=": "M" becomes "TQ==".
  if (rest > 0) {
    uint32_t n = uint8_t(bytes[i]) << 16;
    if (rest == 2) n |= uint8_t(bytes[i + 1]) << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

bool base64Decode(std::string_view text, std::string& out) {
  out.clear();
  if (text.size() % 4 != 0) return false;
  // Built apart from out, so an error in a later quad leaves out empty.
  std::string decoded;
  decoded.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    int padding = 0;
    uint32_t n = 0;
    for (size_t j = 0; j < 4; ++j) {
      char c = text[i + j];
      int value = valueOf(c);
      // "=" may only close the last quad, in its final one or two places.
      if (c == '=' && last && j >= 2 && (j == 3 || text[i + 3] == '=')) {
        ++padding;
        // Padding adds zero bits to keep the shifts aligned: "TQ==" makes n 0x4D0000, and only its
        // top byte, "M", is written.
        value = 0;
      } else if (value < 0 || padding > 0) {
        return false;
      }
      n = (n << 6) | uint32_t(value);
    }
    decoded += char((n >> 16) & 0xFF);
    if (padding < 2) decoded += char((n >> 8) & 0xFF);
    if (padding < 1) decoded += char(n & 0xFF);
  }
  out = std::move(decoded);
  return true;
}

}  // namespace engine
