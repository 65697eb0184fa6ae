#pragma once

#include <cstddef>
#include <string>

namespace kit {

// The start of a PNG file of that size: signature and IHDR chunk (CRC not checked).
std::string pngBytes(unsigned width, unsigned height);

// A CCZ file: the CCZ header, then `plain` compressed with zlib.
std::string cczBytes(const std::string& plain);

enum class PvrVersion { kV2, kV3 };
// A pvr.ccz file of that size: a CCZ of the PVR header and `pixelBytes` bytes of pixels.
std::string pvrCczBytes(unsigned width, unsigned height, PvrVersion version, std::size_t pixelBytes = 64);

}  // namespace kit
