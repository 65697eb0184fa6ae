/*
 * Renders runs of text into white SDL textures and keeps them, grouped by face and keyed by the
 * string. A caller first gets a Face for a font and size, then asks text() for runs, which are
 * rendered on the first request and found in the face's map after that. Each request stamps the
 * run with the current frame number; endFrame() advances that number and destroys textures whose
 * stamp is too old. The textures are owned here, so the SDL renderer must outlive the cache.
 */
#include "engine/render/SdlTextCache.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/assets/FontCache.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr float kLargestFontSize = 4096.0f;

SDL_Texture* render(SDL_Renderer* renderer, TTF_Font* font, const std::string& run, int& width, int& height) {
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) {
    log("renderer: text '%s' cannot be rendered (%s)", run.c_str(), TTF_GetError());
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  width = surface->w;
  height = surface->h;
  // Freed before the texture is checked, so the failure path releases the surface too.
  SDL_FreeSurface(surface);
  if (!texture) {
    log("renderer: text '%s' cannot be made into a texture (%s)", run.c_str(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void destroy(SdlTextCache::RenderedText& text) {
  if (text.texture) SDL_DestroyTexture(text.texture);
}

}  // namespace

SdlTextCache::~SdlTextCache() {
  for (auto& face : faces_) {
    for (auto& [run, text] : face->texts) destroy(text);
  }
}

SdlTextCache::Face* SdlTextCache::face(const std::string& fontFile, float fontSize) {
  // The negated range also refuses NaN, and 0.5 is the smallest size that rounds to a whole point.
  if (!(fontSize >= 0.5f && fontSize <= kLargestFontSize)) return nullptr;
  int points = static_cast<int>(std::lround(fontSize));
  // A handful of faces: a linear search allocates nothing.
  for (auto& known : faces_) {
    if (known->points == points && known->fontFile == fontFile) return known.get();
  }
  auto added = std::make_unique<Face>();
  added->fontFile = fontFile;
  added->points = points;
  if (Font* font = FontCache::getInstance()->getFont(fontFile, fontSize)) {
    added->usable = true;
    added->ascent = font->ascent();
  }
  // Growing the vector moves only the owning pointers, so Face pointers handed out earlier stay
  // valid.
  faces_.push_back(std::move(added));
  return faces_.back().get();
}

const SdlTextCache::RenderedText& SdlTextCache::text(Face& face, const std::string& run) {
  auto found = face.texts.find(run);
  if (found == face.texts.end()) {
    RenderedText rendered;
    // The font cache keeps its fonts open: this is the face's font, reopened only if it was dropped.
    if (Font* font = FontCache::getInstance()->getFont(face.fontFile, static_cast<float>(face.points))) {
      rendered.texture = render(renderer_, font->getHandle(), run, rendered.width, rendered.height);
    }
    // A failed run is stored too, with a null texture, so it is not tried again while it keeps
    // being asked for.
    found = face.texts.emplace(run, rendered).first;
  }
  found->second.lastDrawn = frame_;
  return found->second;
}

void SdlTextCache::endFrame() {
  ++frame_;
  for (auto& face : faces_) {
    for (auto it = face->texts.begin(); it != face->texts.end();) {
      // A run stamped at frame 10 survives when frame_ is 130 (a gap of 120) and goes at 131.
      if (frame_ - it->second.lastDrawn > kKeptFrames) {
        destroy(it->second);
        it = face->texts.erase(it);
      } else {
        ++it;
      }
    }
  }
}

}  // namespace engine
