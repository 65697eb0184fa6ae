/*
 * Decodes UTF-8 strictly, one letter at a time: the lead byte fixes the sequence length, and each
 * following byte must be a continuation that adds six bits. Counting walks the text through the
 * same decoder, so the two agree on where every letter starts.
 */
#include "engine/base/Utf8.h"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

// The offset must be below text.size(), since the lead byte is read before any check.
Utf8Letter decodeUtf8Letter(std::string_view text, std::size_t offset) {
  const Utf8Letter malformed{kReplacement, offset + 1};
  auto lead = static_cast<unsigned char>(text[offset]);
  if (lead < 0x80) return {lead, offset + 1};

  std::size_t length = 0;
  char32_t codePoint = 0;
  // The least value that needs this length: C0 80 decodes to 0, below 0x80, and is refused.
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    codePoint = lead & 0x1F;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    codePoint = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    codePoint = lead & 0x07;
    smallest = 0x10000;
  } else {
    return malformed;
  }
  if (text.size() - offset < length) return malformed;
  for (std::size_t i = 1; i < length; ++i) {
    auto byte = static_cast<unsigned char>(text[offset + i]);
    if (!isContinuation(byte)) return malformed;
    // E2 82 AC goes 0x2, 0x82, 0x20AC.
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not letters.
  if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return malformed;
  return {codePoint, offset + length};
}

std::size_t utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); offset = decodeUtf8Letter(text, offset).next) ++count;
  return count;
}

}  // namespace engine
