/*
 * Stores a picture's path and pixel size, and gives that size as floats for layout.
 */
#include "engine/assets/Texture.h"

#include <utility>

namespace engine {

Texture::Texture(std::string path, int pixelsWide, int pixelsHigh)
    : path_(std::move(path)), pixelsWide_(pixelsWide), pixelsHigh_(pixelsHigh) {}

Size Texture::getContentSize() const { return {static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_)}; }

}  // namespace engine
