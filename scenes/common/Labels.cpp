/*
 * Creates a label in the game font and places it by its anchor; the colour's alpha is fixed at
 * 255.
 */
#include "scenes/common/Labels.h"

#include "frame/GameFont.h"

engine::RefPtr<engine::Label> makeGameLabel(const std::string& text, float fontSize, const engine::Color3B& color,
                                            const engine::Vec2& anchor, const engine::Vec2& position) {
  auto label = engine::Label::createWithTTF(text, kGameFont, fontSize);
  label->setTextColor(engine::Color4B(color, 255));
  label->setAnchorPoint(anchor);
  label->setPosition(position);
  return label;
}
