#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The letter that starts at `offset` of UTF-8 text and where the next one starts.
// A malformed or cut-off sequence counts as one letter of one byte (U+FFFD), so
// text from files can always be walked to its end.
struct Utf8Letter {
  char32_t codePoint = 0;
  std::size_t next = 0;
};
Utf8Letter decodeUtf8Letter(std::string_view text, std::size_t offset);

// The number of letters (code points, malformed bytes one each) of UTF-8 text.
std::size_t utf8Length(std::string_view text);

}  // namespace engine
