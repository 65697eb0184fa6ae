#pragma once

#include <map>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/base/RefPtr.h"

namespace engine {

// The textures of picture files, one per file: a file added again, under any name
// that finds it, comes from the cache.
class TextureCache {
 public:
  static TextureCache* getInstance();

  // The texture of a PNG or pvr.ccz file found through FileUtils, its size read from
  // the file's header; null (and one log line) when the file is missing or its header
  // unreadable.
  Texture* addImage(const std::string& path);
  // The texture already added for this file, else null.
  Texture* getTextureForKey(const std::string& path) const;
  void removeAllTextures();

 private:
  std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
