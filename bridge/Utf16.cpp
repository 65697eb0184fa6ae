/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. Towards UTF-16, decodeUtf8
 * reads a code point and advances the position, and values above 0xFFFF are split into a surrogate
 * pair. Towards UTF-8, pairs are joined again before appendUtf8 writes one to four bytes.
 */
#include "bridge/Utf16.h"

namespace bridge {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the code point starting at text[at] and moves at past it. Overlong forms, surrogates and
// values above U+10FFFF are malformed; a malformed sequence consumes only its first byte.
char32_t decodeUtf8(const std::string& text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    // The smallest value that needs this length; anything below it is an overlong form, such as C0
    // 80 for NUL.
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
    smallest = 0x10000;
  } else {
    ++at;
    return kReplacement;
  }
  // A sequence cut off by the end of the text is caught before its missing bytes are read. Only
  // the lead is skipped, so a final E2 82 gives two U+FFFD.
  if (at + length > text.size()) {
    ++at;
    return kReplacement;
  }
  for (size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!isContinuation(byte)) {
      ++at;
      return kReplacement;
    }
    value = (value << 6) | (byte & 0x3F);
  }
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++at;
    return kReplacement;
  }
  at += length;
  return value;
}

void appendUtf8(char32_t value, std::string& out) {
  if (value < 0x80) {
    out += char(value);
  } else if (value < 0x800) {
    out += char(0xC0 | (value >> 6));
    out += char(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    out += char(0xE0 | (value >> 12));
    out += char(0x80 | ((value >> 6) & 0x3F));
    out += char(0x80 | (value & 0x3F));
  } else {
    out += char(0xF0 | (value >> 18));
    out += char(0x80 | ((value >> 12) & 0x3F));
    out += char(0x80 | ((value >> 6) & 0x3F));
    out += char(0x80 | (value & 0x3F));
  }
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
}  // namespace

std::u16string utf8ToUtf16(const std::string& text) {
  std::u16string out;
  // Enough for any input: no byte yields more than one unit, and four-byte sequences yield two.
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    char32_t value = decodeUtf8(text, at);
    if (value < 0x10000) {
      out += char16_t(value);
    } else {
      // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten, 0x200, give
      // DE00.
      value -= 0x10000;
      out += char16_t(0xD800 | (value >> 10));
      out += char16_t(0xDC00 | (value & 0x3FF));
    }
  }
  return out;
}

std::string utf16ToUtf8(const std::u16string& text) {
  std::string out;
  // The worst case is three bytes for a single unit; a surrogate pair needs four for two.
  out.reserve(text.size() * 3);
  for (size_t at = 0; at < text.size(); ++at) {
    const char16_t unit = text[at];
    if (isHighSurrogate(unit) && at + 1 < text.size() && isLowSurrogate(text[at + 1])) {
      appendUtf8(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[at + 1]) - 0xDC00), out);
      // Skips the low surrogate, which the pair has already used.
      ++at;
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      // A surrogate without its partner has no valid UTF-8 form.
      appendUtf8(kReplacement, out);
    } else {
      appendUtf8(unit, out);
    }
  }
  return out;
}

}  // namespace bridge
