#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The contents of a CCZ file: a 16-byte header ("CCZ!", then big-endian: compression
// type 0 for zlib, version up to 2, a reserved word, the inflated length) and a zlib
// stream. Nothing, with `problem` set, when the header is wrong or the stream does not
// inflate to exactly the length the header names.
std::optional<std::string> inflateCcz(std::string_view bytes, const char*& problem);

}  // namespace engine
