#pragma once

#include <string>
#include <string_view>

namespace engine {

// Standard Base64 ("+/" alphabet, "=" padding, no line breaks).
std::string base64Encode(std::string_view bytes);

// Strict decoding: returns false (and leaves out empty) for anything that is not
// well-formed padded Base64.
bool base64Decode(std::string_view text, std::string& out);

}  // namespace engine
