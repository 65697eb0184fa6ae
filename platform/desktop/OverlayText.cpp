/*
 * Makes a label in the game font from a text, size and colour, fixing only its width and centring
 * lines across it.
 */
#include "platform/desktop/OverlayText.h"

#include "engine/scene/Label.h"
#include "frame/GameFont.h"

engine::RefPtr<engine::Label> overlayText(const std::string& content, float size, float width,
                                          const engine::Color4B& colour) {
  auto label =
      engine::Label::createWithTTF(content, kGameFont, size, engine::Size(width, 0.0f), engine::TextHAlignment::CENTER);
  label->setTextColor(colour);
  return label;
}
