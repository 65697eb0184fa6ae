#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

// The game screen's pictures and texts, each added to its parent under a stable name for scripts.

// Texts sit above the screen's pictures and buttons.
inline constexpr int kGameTextZ = 20;

// The sprite frame `frame`, placed by its anchor.
engine::Sprite* addNamedSprite(engine::Node& parent, const std::string& name, const std::string& frame,
                               const engine::Vec2& anchor, const engine::Vec2& position, int z);
// A text in the game font at z kGameTextZ, placed by its anchor.
engine::Label* addNamedText(engine::Node& parent, const std::string& name, const std::string& text, float size,
                            const engine::Color3B& color, const engine::Vec2& anchor, const engine::Vec2& position);
// The label's lines centred in a box `width` wide.
void centreInWidth(engine::Label* label, float width);
