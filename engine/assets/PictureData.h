#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Color.h"

namespace engine {

// The sides a decoded picture may have at most: larger ones are refused before any
// pixels are decoded. 4096 is also the largest texture many phones take.
inline constexpr int kLargestPictureSide = 4096;

// Decoded pixels of a picture: 8 bits a channel in R, G, B, A byte order, straight
// (not premultiplied) alpha, rows from the top. A texture whose pixels were decoded
// keeps its PictureData in its backend handle, and drawing backends upload from it;
// they hold weak links, so an upload outliving its picture is noticed and freed. Once
// a backend has its own copy of a file's pixels it may release them here, keeping the
// size, and refill them from the file if it ever needs them again.
class PictureData : public std::enable_shared_from_this<PictureData> {
 public:
  // A fully transparent picture; null when either side is not above 0 or there is no
  // memory for it.
  static std::shared_ptr<PictureData> create(int width, int height);
  // The same with the pixels left as the allocator gives them, for a decoder that writes
  // every one (or returns no picture).
  static std::shared_ptr<PictureData> createUnfilled(int width, int height);
  // A picture of this size whose pixels are not there yet, as after releasePixels.
  static std::shared_ptr<PictureData> createWithoutPixels(int width, int height);

  PictureData(const PictureData&) = delete;
  PictureData& operator=(const PictureData&) = delete;

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  // The first byte of row `y` (0 at the top), getWidth() × 4 bytes long.
  std::uint8_t* row(int y) { return pixels_.get() + static_cast<std::size_t>(y) * getPitch(); }
  const std::uint8_t* row(int y) const { return pixels_.get() + static_cast<std::size_t>(y) * getPitch(); }
  // Bytes from one row to the next.
  int getPitch() const { return width_ * 4; }
  // Transparent black outside the picture, or everywhere once released.
  Color4B pixelAt(int x, int y) const;

  bool hasPixels() const { return pixels_ != nullptr; }
  void releasePixels() { pixels_.reset(); }
  // Takes the pixels of `decoded`, a picture of the same size; false (nothing taken) otherwise.
  bool refillFrom(PictureData& decoded);

  // Writes the picture as a PNG file; false, with one log line, when it cannot.
  bool saveToPng(const std::string& path) const;

 private:
  struct Key {
    explicit Key() = default;
  };

 public:
  // For make_shared only: use create().
  PictureData(Key, int width, int height, std::unique_ptr<std::uint8_t[]> pixels)
      : width_(width), height_(height), pixels_(std::move(pixels)) {}

 private:
  int width_;
  int height_;
  std::unique_ptr<std::uint8_t[]> pixels_;
};

}  // namespace engine
