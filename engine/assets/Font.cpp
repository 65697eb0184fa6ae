#include "engine/assets/Font.h"

#include <SDL_ttf.h>

#include <cstdlib>

namespace engine {

std::unique_ptr<Font> Font::open(const std::string& path, int size) {
  TTF_Font* font = TTF_OpenFont(path.c_str(), size);
  if (!font) return nullptr;
  // Full hinting snaps IPA Gothic's thin underscore out of existence at small sizes.
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return std::unique_ptr<Font>(new Font(font, size));
}

Font::~Font() { TTF_CloseFont(font_); }

float Font::measure(std::string_view text) const {
  if (text.empty()) return 0.0f;
  int width = 0;
  int height = 0;
  // SDL2_ttf wants a terminated string.
  if (TTF_SizeUTF8(font_, std::string(text).c_str(), &width, &height) != 0) return 0.0f;
  return static_cast<float>(width);
}

float Font::lineSkip() const { return static_cast<float>(TTF_FontLineSkip(font_)); }

float Font::ascent() const { return static_cast<float>(TTF_FontAscent(font_)); }

float Font::descent() const { return static_cast<float>(std::abs(TTF_FontDescent(font_))); }

}  // namespace engine
