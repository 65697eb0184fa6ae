#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// A picture's size in pixels.
struct ImageSize {
  int width = 0;
  int height = 0;
};

// How much of a file readImageSize needs at most: the compressed start of a pvr.ccz
// is far shorter than this.
inline constexpr std::size_t kImageHeaderBytes = 64 * 1024;

// The size a PNG (IHDR) or pvr.ccz (CCZ header, then the zlib stream inflated just far
// enough for the PVR v2 or v3 header) says it has, without decoding the pixels.
// Nothing for any other or damaged data, or a zero size.
std::optional<ImageSize> readImageSize(std::string_view bytes);

}  // namespace engine
