/*
 * Allocates, samples, refills and writes out a picture's RGBA buffer. The factories refuse sides
 * not above 0 and differ in what they do about pixels: cleared, left unfilled, or absent. Pixels
 * can come and go while the size stays, so code that touches them checks for a null buffer first.
 */
#include "engine/assets/PictureData.h"

#include <png.h>

#include <algorithm>
#include <new>

#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<PictureData> PictureData::create(int width, int height) {
  std::shared_ptr<PictureData> picture = createUnfilled(width, height);
  // Every pixel starts transparent black.
  if (picture) std::fill_n(picture->row(0), static_cast<std::size_t>(picture->getPitch()) * picture->getHeight(), 0);
  return picture;
}

std::shared_ptr<PictureData> PictureData::createUnfilled(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  // Widened before multiplying: 30000 × 30000 needs 3,600,000,000 bytes, more than a 32-bit int
  // holds.
  std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // With nothrow, a failed allocation gives null, which callers see as a refused picture instead
  // of an exception.
  std::unique_ptr<std::uint8_t[]> pixels(new (std::nothrow) std::uint8_t[bytes]);
  if (!pixels) return nullptr;
  return std::make_shared<PictureData>(Key{}, width, height, std::move(pixels));
}

std::shared_ptr<PictureData> PictureData::createWithoutPixels(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  return std::make_shared<PictureData>(Key{}, width, height, nullptr);
}

Color4B PictureData::pixelAt(int x, int y) const {
  if (!pixels_ || x < 0 || y < 0 || x >= getWidth() || y >= getHeight()) return Color4B(0, 0, 0, 0);
  const std::uint8_t* pixel = row(y) + x * 4;
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool PictureData::refillFrom(PictureData& decoded) {
  if (decoded.width_ != width_ || decoded.height_ != height_ || !decoded.pixels_) return false;
  // Moves the buffer without copying, leaving `decoded` with its size but no pixels. This object
  // stays the same one, so weak links to it still hold.
  pixels_ = std::move(decoded.pixels_);
  return true;
}

bool PictureData::saveToPng(const std::string& path) const {
  if (!pixels_) {
    log("picture: cannot write %s: its pixels were released after drawing", path.c_str());
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_RGBA;
  // The 0 asks for no conversion to 8 bits; a positive pitch means rows run from the top.
  if (png_image_write_to_file(&image, path.c_str(), 0, pixels_.get(), getPitch(), nullptr)) return true;
  log("picture: cannot write %s (%s); check that its folder exists and is writable", path.c_str(), image.message);
  png_image_free(&image);
  return false;
}

}  // namespace engine
