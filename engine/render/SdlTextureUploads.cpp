/*
 * Maps each picture's address to the SDL texture made from it, with a weak link that tells whether
 * the address still means the same picture. textureFor() uploads on a miss or an expired link,
 * has() only looks, and dropUnused() frees entries whose picture is gone. The destructor frees the
 * rest, so the SDL renderer must still exist then.
 */
#include "engine/render/SdlTextureUploads.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

SDL_Texture* upload(SDL_Renderer* renderer, const PictureData& picture) {
  // A surface over the picture's own pixels, only read from, so nothing is copied twice.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.row(0)), picture.getWidth(),
                                         picture.getHeight(), 32, picture.getPitch(), SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
  // The surface only borrows the pixels, so this frees its header alone; null is accepted.
  SDL_FreeSurface(surface);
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
  // A new slot starts with an empty weak link, which counts as expired, so it goes on to the
  // upload.
  Upload& slot = uploads_[&picture];
  // A live weak link at this address can only be this picture; an expired one was another.
  if (!slot.picture.expired()) return slot.texture;
  if (slot.texture) SDL_DestroyTexture(slot.texture);
  slot.picture = picture.weak_from_this();
  // A null result is kept while the picture lives, so a failed upload is not repeated.
  slot.texture = picture.hasPixels() ? upload(renderer_, picture) : nullptr;
  return slot.texture;
}

bool SdlTextureUploads::has(const PictureData& picture) const {
  auto found = uploads_.find(&picture);
  return found != uploads_.end() && !found->second.picture.expired() && found->second.texture;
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
