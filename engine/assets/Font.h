#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/FontMetrics.h"

// SDL2_ttf's font, named here so that this header needs no SDL header.
struct _TTF_Font;

namespace engine {

// A TrueType font file opened at one size with SDL2_ttf (which needs no video, so
// every backend measures with the font's real metrics). One point is one pixel.
class Font final : public FontMetrics {
 public:
  // The font at `path` at `size` points; null when SDL2_ttf cannot open it.
  static std::unique_ptr<Font> open(const std::string& path, int size);
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  float measure(std::string_view text) const override;
  float lineSkip() const override;
  float ascent() const override;
  float descent() const override;

  int getSize() const { return size_; }
  // For the drawing backend, which renders the glyphs.
  _TTF_Font* getHandle() const { return font_; }

 private:
  Font(_TTF_Font* font, int size) : font_(font), size_(size) {}

  _TTF_Font* font_;
  int size_;
};

}  // namespace engine
