#include "tests/kit/VisualReadback.h"

#include "engine/scene/Label.h"
#include "engine/ui/NodeReadback.h"

namespace kit {

std::string pictureName(const engine::Node* node) { return engine::pictureName(node); }

std::string labelText(const engine::Node* node) { return engine::labelText(node); }

engine::Color3B labelLetterColor(const engine::Node* node, std::size_t index) {
  auto* label = dynamic_cast<const engine::Label*>(node);
  return label ? label->getLetterColor(index) : engine::Color3B::WHITE;
}

}  // namespace kit
