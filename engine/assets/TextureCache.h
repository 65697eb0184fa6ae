#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/PictureData.h"
#include "engine/assets/Texture.h"
#include "engine/base/RefPtr.h"

namespace engine {

// The textures of picture files, one per file: a file added again, under any name
// that finds it, comes from the cache.
class TextureCache {
 public:
  static TextureCache* getInstance();

  // The key a file's texture is cached under: its full path, normalised so that "a/./b.png" and "a/b.png"
  // meet; empty when FileUtils does not find the file.
  static std::string keyFor(const std::string& path);

  // The texture of a PNG or pvr.ccz file found through FileUtils, its size read from
  // the file's header; null (and one log line) when the file is missing or its header
  // unreadable.
  Texture* addImage(const std::string& path);
  // The same for a file whose pixels were decoded already (off the main thread): they
  // become its backend handle if a drawing backend wants pixels, else they are dropped.
  Texture* addImage(const std::string& path, std::shared_ptr<PictureData> pixels);
  // The same for a file whose pixels wait until the backend first draws the texture:
  // its handle is a picture of the file's size without pixels, which the backend decodes
  // from the file when it needs them.
  Texture* addImageDecodedOnFirstUse(const std::string& path);
  // The texture already added for this file, else null.
  Texture* getTextureForKey(const std::string& path) const;
  void removeAllTextures();

  // What a drawing backend makes of a texture's file (its decoded pixels), kept in the
  // texture's backend handle. With none set, textures carry their sizes only. Setting
  // one also decodes the textures already cached.
  using PixelDecoder = std::function<std::shared_ptr<void>(const Texture& texture)>;
  void setPixelDecoder(PixelDecoder decoder);
  // Whether a drawing backend wants the pixels of the textures (one has set a decoder).
  bool wantsPixels() const { return static_cast<bool>(pixelDecoder_); }

 private:
  // The cached texture of the file, added with its header's size if new; null (and one log line) as addImage.
  Texture* findOrAdd(const std::string& path);
  void decodePixels(Texture& texture) const;

  std::map<std::string, RefPtr<Texture>> textures_;
  PixelDecoder pixelDecoder_;
};

}  // namespace engine
