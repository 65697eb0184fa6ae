/*
 * Reads a PNG through libpng's simplified API: the header gives the size, then the rows are
 * converted to RGBA straight into the new picture.
 */
#include "engine/assets/PngReader.h"

#include <png.h>

namespace engine {

std::shared_ptr<PictureData> readPng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
  image.format = PNG_FORMAT_RGBA;
  std::shared_ptr<PictureData> picture =
      PictureData::createUnfilled(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!picture || !png_image_finish_read(&image, nullptr, picture->row(0), picture->getPitch(), nullptr)) {
    // Without this call, a failed allocation would leak what libpng holds since reading the
    // header.
    png_image_free(&image);
    return nullptr;
  }
  return picture;
}

}  // namespace engine
