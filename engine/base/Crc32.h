#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The CRC-32 of zlib, PNG and gzip (reflected polynomial 0xEDB88320), continued from `crc` (0 to start).
// Eight bytes a step: zlib's crc32 goes a byte at a time below 48 bytes, and the store checks thousands of
// short rows at every start.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace engine
