#pragma once

#include <string>

namespace bridge {

// Java strings are UTF-16; the game's strings are UTF-8. Going through UTF-16 (rather than JNI's
// "modified UTF-8") keeps supplementary characters such as emoji in standard 4-byte form and lets a
// NUL byte pass. Malformed input never fails: each bad sequence becomes U+FFFD.
std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);

}  // namespace bridge
