/*
 * Reads a node's state by casting it to the kinds each query knows; a node that fits none falls
 * through to an empty string, false or no value.
 */
#include "engine/ui/NodeReadback.h"

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace engine {

std::string nodeKind(const Node* node) {
  std::string name = node->getTypeName();
  // For "engine::Sprite" the last "::" is at 6, so the name is cut from 8, leaving "Sprite".
  std::size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

// A null node fails the cast and gives an empty name, which covers a menu item or button with no
// picture to show.
std::string pictureName(const Node* node) {
  auto* sprite = dynamic_cast<const Sprite*>(node);
  return sprite ? sprite->getPictureName() : std::string();
}

std::string shownPictureName(const Node* node) {
  if (auto* item = dynamic_cast<const MenuItemSprite*>(node)) return pictureName(item->getShownImage());
  if (auto* button = dynamic_cast<const Button*>(node)) return pictureName(button->getShownPicture());
  return {};
}

std::string labelText(const Node* node) {
  auto* label = dynamic_cast<const Label*>(node);
  return label ? label->getString() : std::string();
}

bool isEnabled(const Node* node) {
  if (auto* menu = dynamic_cast<const Menu*>(node)) return menu->isEnabled();
  if (auto* item = dynamic_cast<const MenuItem*>(node)) return item->isEnabled();
  if (auto* widget = dynamic_cast<const Widget*>(node)) return widget->isEnabled();
  return false;
}

// Goes by flags alone: visibility, opacity and covering nodes are not looked at. An empty result
// means the node is no tap target, which callers must keep apart from false, a disabled one.
std::optional<bool> tapTargetEnabled(const Node* node) {
  if (auto* item = dynamic_cast<const MenuItem*>(node)) {
    // A menu that takes no touches passes none to its items, whatever their own flag says.
    for (const Node* above = item->getParent(); above; above = above->getParent()) {
      if (auto* menu = dynamic_cast<const Menu*>(above); menu && !menu->isEnabled()) return false;
    }
    return item->isEnabled();
  }
  if (auto* button = dynamic_cast<const Button*>(node)) return button->isEnabled();
  return std::nullopt;
}

}  // namespace engine
