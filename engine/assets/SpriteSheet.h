#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

// One picture of a sprite sheet as the sheet describes it, in texture pixels.
struct SpriteSheetFrame {
  std::string name;
  // The trimmed picture in the texture: origin at its top-left corner, size as drawn.
  Rect rect;
  // Stored turned 90° clockwise, so it covers rect.size.height × rect.size.width texture pixels.
  bool rotated = false;
  // From the centre of the untrimmed picture to the centre of the trimmed one, y up.
  Vec2 offset;
  // The picture before trimming: what a sprite showing it measures.
  Size originalSize;
};

// The frames of a plist sheet and the texture file its metadata names (empty when it
// names none), relative to the sheet's own folder.
struct SpriteSheet {
  std::string textureFileName;
  std::vector<SpriteSheetFrame> frames;
};

// Reads a sheet in the property-list form of texture packers: a dict with "frames"
// (each frame "frame", "offset", "rotated", "sourceSize", or "textureRect",
// "spriteOffset", "textureRotated", "spriteSourceSize") and "metadata". Nothing when
// the text is not a plist with a frames dict; a frame with a missing or mistyped value
// is left out. Each problem is one line naming `sheetName`: logged, or kept in
// `problems` when given (for another thread: logging is the main thread's).
std::optional<SpriteSheet> parseSpriteSheet(std::string_view xml, const std::string& sheetName,
                                            std::vector<std::string>* problems = nullptr);

// The full path of the texture that the sheet at `sheetPath` names, in the sheet's
// folder; the sheet's own path ending in .png when it names none.
std::string textureBesideSheet(const std::string& sheetPath, const std::string& namedTexture);

}  // namespace engine
