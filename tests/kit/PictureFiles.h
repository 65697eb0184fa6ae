#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/PictureData.h"
#include "engine/base/Color.h"

namespace kit {

// A picture of `width` × `height` pixels, pixel (x, y) (from the top left) painted `paint(x, y)`.
std::shared_ptr<engine::PictureData> paintPicture(int width, int height,
                                                  const std::function<engine::Color4B(int x, int y)>& paint);

// The bytes of a PNG or JPEG file of the picture (JPEG at quality 95).
std::string pngFileBytes(const engine::PictureData& picture);
std::string jpegFileBytes(const engine::PictureData& picture);

// A PNG file read back; null when it does not decode.
std::shared_ptr<engine::PictureData> readPngFile(const std::string& path);

}  // namespace kit
