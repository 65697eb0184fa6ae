#pragma once

#include <SDL.h>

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
// they hold weak links, so an upload outliving its picture is noticed and freed.
class PictureData : public std::enable_shared_from_this<PictureData> {
 public:
  // A fully transparent picture; null when either side is not above 0 or SDL has no memory.
  static std::shared_ptr<PictureData> create(int width, int height);
  // Takes `surface` (any format SDL knows), converted to this one; null when that fails.
  static std::shared_ptr<PictureData> adopt(SDL_Surface* surface);

  ~PictureData();
  PictureData(const PictureData&) = delete;
  PictureData& operator=(const PictureData&) = delete;

  int getWidth() const { return surface_->w; }
  int getHeight() const { return surface_->h; }
  // The first byte of row `y` (0 at the top), getWidth() × 4 bytes long.
  std::uint8_t* row(int y);
  const std::uint8_t* row(int y) const;
  Color4B pixelAt(int x, int y) const;
  SDL_Surface* getSurface() const { return surface_; }

  // Writes the picture as a PNG file; false, with one log line, when it cannot.
  bool saveToPng(const std::string& path) const;

 private:
  struct Key {
    explicit Key() = default;
  };

 public:
  // For make_shared only: use create() or adopt().
  PictureData(Key, SDL_Surface* surface) : surface_(surface) {}

 private:
  SDL_Surface* surface_;
};

}  // namespace engine
