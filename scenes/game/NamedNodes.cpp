/*
 * Creates a sprite or label, hands it to the parent, names it, and returns a plain pointer that is
 * good while the node lives.
 */
#include "scenes/game/NamedNodes.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "scenes/common/Labels.h"

engine::Sprite* addNamedSprite(engine::Node& parent, const std::string& name, const std::string& frame,
                               const engine::Vec2& anchor, const engine::Vec2& position, int z) {
  auto* sprite = parent.addChild(engine::Sprite::createWithSpriteFrameName(frame), z);
  sprite->setName(name);
  sprite->setAnchorPoint(anchor);
  sprite->setPosition(position);
  return sprite;
}

engine::Label* addNamedText(engine::Node& parent, const std::string& name, const std::string& text, float size,
                            const engine::Color3B& color, const engine::Vec2& anchor, const engine::Vec2& position) {
  // makeGameLabel already applies anchor and position, so only the name is left to set.
  auto* label = parent.addChild(makeGameLabel(text, size, color, anchor, position), kGameTextZ);
  label->setName(name);
  return label;
}

void centreInWidth(engine::Label* label, float width) {
  // Height 0 leaves the height open: text wraps at `width` and grows by lines.
  label->setDimensions(width, 0);
  label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
}
