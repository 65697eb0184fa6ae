#include "engine/assets/FontCache.h"

#include <SDL_ttf.h>

#include <cmath>
#include <optional>

#include "engine/assets/FontAliases.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

constexpr float kLargestSize = 4096.0f;

bool ttfReady() {
  if (TTF_WasInit() || TTF_Init() == 0) return true;
  // No error text: SDL2_ttf keeps it in SDL2's error slot, and the engine links only SDL2_ttf.
  log("fonts: SDL2_ttf (FreeType) did not start; labels measure nothing");
  return false;
}

// Read at every new font, so a change of assets root is seen; the table is a few lines.
std::string fontPathFor(const std::string& fontFile) {
  FileUtils* files = FileUtils::getInstance();
  std::optional<std::string> table = files->getStringFromFile(FontCache::kAliasFile);
  FontAliases aliases = FontAliases::parse(table.value_or(""), FontCache::kAliasFile);
  return files->fullPathForFilename(aliases.resolve(fontFile));
}

}  // namespace

FontCache* FontCache::getInstance() {
  static FontCache instance;
  return &instance;
}

Font* FontCache::getFont(const std::string& fontFile, float size) {
  // The range check also keeps NaN and huge sizes away from the conversion.
  if (!(size >= 0.5f && size <= kLargestSize)) return nullptr;
  int points = static_cast<int>(std::lround(size));
  auto key = std::make_pair(fontFile, points);
  auto cached = fonts_.find(key);
  if (cached != fonts_.end()) return cached->second.get();
  if (!ttfReady()) return nullptr;

  std::string path = fontPathFor(fontFile);
  std::unique_ptr<Font> font = path.empty() ? nullptr : Font::open(path, points);
  if (!font) {
    log("font %s (%s) cannot be opened; build the project so the font is copied into the build's assets, "
        "and set the generated assets root to that folder",
        fontFile.c_str(), path.empty() ? "not found" : path.c_str());
    return nullptr;
  }
  Font* opened = font.get();
  fonts_[key] = std::move(font);
  return opened;
}

void FontCache::removeAllFonts() {
  fonts_.clear();
  ++generation_;
}

}  // namespace engine
