#include "tests/kit/VisualReadback.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace kit {

std::string pictureName(const engine::Node* node) {
  auto* sprite = dynamic_cast<const engine::Sprite*>(node);
  return sprite ? sprite->getPictureName() : std::string();
}

std::string labelText(const engine::Node* node) {
  auto* label = dynamic_cast<const engine::Label*>(node);
  return label ? label->getString() : std::string();
}

engine::Color3B labelLetterColor(const engine::Node* node, std::size_t index) {
  auto* label = dynamic_cast<const engine::Label*>(node);
  return label ? label->getLetterColor(index) : engine::Color3B::WHITE;
}

}  // namespace kit
