/*
 * Turns encoded bytes into shared pixels and lends them to textures, with decodePicture doing all
 * the format work.
 */
#include "engine/assets/Image.h"

#include <string_view>

#include "engine/assets/PictureDecoder.h"

namespace engine {

RefPtr<Image> Image::create() { return makeRef<Image>(); }

bool Image::initWithImageData(const unsigned char* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), data ? size : 0);
  // Assigned even on failure, so a refused picture also drops the earlier one.
  pixels_ = decodePicture(bytes, "from memory");
  return pixels_ != nullptr;
}

RefPtr<Texture> Image::createTexture() const {
  if (!pixels_) return nullptr;
  RefPtr<Texture> texture = makeRef<Texture>(std::string(), pixels_->getWidth(), pixels_->getHeight());
  // The handle shares ownership, so the texture's pixels outlive this image.
  texture->setBackendHandle(pixels_);
  return texture;
}

}  // namespace engine
