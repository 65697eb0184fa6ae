#include "engine/assets/PictureData.h"

#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<PictureData> PictureData::create(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  // SDL clears the pixels of a new surface.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  return std::make_shared<PictureData>(Key{}, surface);
}

std::shared_ptr<PictureData> PictureData::adopt(SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return std::make_shared<PictureData>(Key{}, surface);
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!converted) return nullptr;
  return std::make_shared<PictureData>(Key{}, converted);
}

PictureData::~PictureData() { SDL_FreeSurface(surface_); }

std::uint8_t* PictureData::row(int y) { return static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch; }

const std::uint8_t* PictureData::row(int y) const {
  return static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
}

Color4B PictureData::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= getWidth() || y >= getHeight()) return Color4B(0, 0, 0, 0);
  const std::uint8_t* pixel = row(y) + x * 4;
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool PictureData::saveToPng(const std::string& path) const {
  if (IMG_SavePNG(surface_, path.c_str()) == 0) return true;
  log("picture: cannot write %s (%s); check that its folder exists and is writable", path.c_str(), IMG_GetError());
  return false;
}

}  // namespace engine
