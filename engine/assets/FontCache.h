#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Font.h"

namespace engine {

// Fonts by the name the game uses and size, each opened once and kept. A name goes
// through the alias table kAliasFile of the assets first, then FileUtils finds the
// file (generated assets root included, where the build puts the font).
class FontCache {
 public:
  static constexpr const char* kAliasFile = "fonts/aliases.txt";

  static FontCache* getInstance();

  // The font `fontFile` names at `size` points (rounded to whole points); null, with
  // one log line, when no such font file can be opened.
  Font* getFont(const std::string& fontFile, float size);
  void removeAllFonts();
  // Changes whenever fonts are closed, so a font kept since the last change is still open.
  std::uint64_t getGeneration() const { return generation_; }

 private:
  std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
  std::uint64_t generation_ = 1;
};

}  // namespace engine
