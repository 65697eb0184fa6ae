#include "engine/render/SdlTextureUploads.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

SDL_Texture* upload(SDL_Renderer* renderer, const PictureData& picture) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture.getSurface());
  if (!texture) {
    log("renderer: a %d x %d picture cannot be made into a texture (%s); it draws as a blank box", picture.getWidth(),
        picture.getHeight(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

SdlTextureUploads::~SdlTextureUploads() {
  for (auto& [picture, done] : uploads_) {
    if (done.texture) SDL_DestroyTexture(done.texture);
  }
}

SDL_Texture* SdlTextureUploads::textureFor(const PictureData& picture) {
  Upload& slot = uploads_[&picture];
  // A live weak link at this address can only be this picture; an expired one was another.
  if (!slot.picture.expired()) return slot.texture;
  if (slot.texture) SDL_DestroyTexture(slot.texture);
  slot.picture = picture.weak_from_this();
  slot.texture = upload(renderer_, picture);
  return slot.texture;
}

void SdlTextureUploads::dropUnused() {
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    if (it->second.picture.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = uploads_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
