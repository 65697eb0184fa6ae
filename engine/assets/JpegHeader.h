#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/ImageHeader.h"

namespace engine {

// The size a JPEG's frame header (its first SOF marker) gives, without decoding:
// nothing when the markers before it are damaged or there is none, or a side is 0.
std::optional<ImageSize> readJpegSize(std::string_view bytes);

}  // namespace engine
