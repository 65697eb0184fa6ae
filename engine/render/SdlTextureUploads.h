#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "engine/assets/PictureData.h"

namespace engine {

// The SDL textures of decoded pictures for one SDL renderer, each uploaded the first
// time it is drawn. The uploads hold weak links to their pictures: one whose picture
// has gone is freed by dropUnused(), and a new picture at the same address is never
// mistaken for the old one.
class SdlTextureUploads {
 public:
  explicit SdlTextureUploads(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextureUploads();
  SdlTextureUploads(const SdlTextureUploads&) = delete;
  SdlTextureUploads& operator=(const SdlTextureUploads&) = delete;

  // Null, logged once for the picture, when SDL cannot make the texture.
  SDL_Texture* textureFor(const PictureData& picture);
  // Whether this picture is uploaded already.
  bool has(const PictureData& picture) const;
  void dropUnused();

 private:
  struct Upload {
    std::weak_ptr<const PictureData> picture;
    SDL_Texture* texture = nullptr;
  };

  SDL_Renderer* renderer_;
  std::unordered_map<const PictureData*, Upload> uploads_;
};

}  // namespace engine
