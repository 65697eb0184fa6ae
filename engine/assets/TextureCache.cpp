/*
 * Keeps one texture per picture file, keyed by normalised full path. findOrAdd makes a texture
 * from the file's header alone; the ways of adding differ in what they then put in its backend
 * handle: decoded pixels, pixels brought along, or a picture still without any. A handle already
 * set is not replaced here, so adding a file again costs no second decode. Nothing here locks, so
 * calls from several threads need their own ordering.
 */
#include "engine/assets/TextureCache.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "engine/assets/ImageHeader.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
  static TextureCache instance;
  return &instance;
}

std::string TextureCache::keyFor(const std::string& path) {
  std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
  if (fullPath.empty()) return {};
  // Works on the text of the path alone, so symbolic links are not resolved.
  return std::filesystem::path(fullPath).lexically_normal().string();
}

Texture* TextureCache::findOrAdd(const std::string& path) {
  std::string key = keyFor(path);
  if (key.empty()) {
    log("texture %s not found in the assets; check the name and the search paths", path.c_str());
    return nullptr;
  }
  auto cached = textures_.find(key);
  if (cached != textures_.end()) return cached->second.get();

  // Only the first kImageHeaderBytes are asked for, as the size is all that is needed. A failure
  // is not cached, so the next add reads the file again.
  std::optional<std::string> start = FileUtils::readFile(key, kImageHeaderBytes);
  std::optional<ImageSize> size = start ? readImageSize(*start) : std::nullopt;
  if (!size) {
    log("texture %s: not a readable PNG or pvr.ccz file", key.c_str());
    return nullptr;
  }
  RefPtr<Texture> texture = makeRef<Texture>(key, size->width, size->height);
  textures_[key] = texture;
  // The pointer is borrowed: the cache holds the reference, and a caller keeping the texture past
  // removeAllTextures() needs its own.
  return texture.get();
}

Texture* TextureCache::addImage(const std::string& path) {
  Texture* texture = findOrAdd(path);
  if (texture) decodePixels(*texture);
  return texture;
}

Texture* TextureCache::addImageDecodedOnFirstUse(const std::string& path) {
  Texture* texture = findOrAdd(path);
  // A texture that has its pixels already keeps them; the empty picture goes only where there is
  // no handle.
  if (texture && pixelDecoder_ && !texture->getBackendHandle()) {
    texture->setBackendHandle(PictureData::createWithoutPixels(texture->getPixelsWide(), texture->getPixelsHigh()));
  }
  return texture;
}

Texture* TextureCache::addImage(const std::string& path, std::shared_ptr<PictureData> pixels) {
  std::string key = keyFor(path);
  auto cached = textures_.find(key);
  // Given pixels supply the size as well, so the header is not read. Without pixels, a decoder or
  // a found file, the plain addImage below takes over, with its decoding and log lines.
  if (pixels && pixelDecoder_ && !key.empty()) {
    if (cached == textures_.end()) {
      cached = textures_.emplace(key, makeRef<Texture>(key, pixels->getWidth(), pixels->getHeight())).first;
    }
    if (!cached->second->getBackendHandle()) cached->second->setBackendHandle(std::move(pixels));
    return cached->second.get();
  }
  return addImage(path);
}

Texture* TextureCache::getTextureForKey(const std::string& path) const {
  auto found = textures_.find(keyFor(path));
  return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeAllTextures() { textures_.clear(); }

// Textures that have a handle keep it, so changing the decoder does not decode them again; an
// empty decoder leaves them as they are.
void TextureCache::setPixelDecoder(PixelDecoder decoder) {
  pixelDecoder_ = std::move(decoder);
  for (auto& [key, texture] : textures_) decodePixels(*texture);
}

// A picture that failed to decode is tried again when it is next added.
void TextureCache::decodePixels(Texture& texture) const {
  if (pixelDecoder_ && !texture.getBackendHandle()) texture.setBackendHandle(pixelDecoder_(texture));
}

}  // namespace engine
