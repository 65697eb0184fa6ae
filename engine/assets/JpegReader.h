#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/PictureData.h"

namespace engine {

// The pixels of JPEG bytes (libjpeg), opaque RGBA; null when they do not decode. The
// caller checks the size in the header first: this decodes all.
std::shared_ptr<PictureData> readJpeg(std::string_view bytes);

}  // namespace engine
