#include "tests/kit/UiReadback.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "tests/kit/VisualReadback.h"

namespace kit {

bool isEnabled(const engine::Node* node) {
  if (auto* menu = dynamic_cast<const engine::Menu*>(node)) return menu->isEnabled();
  if (auto* item = dynamic_cast<const engine::MenuItem*>(node)) return item->isEnabled();
  if (auto* widget = dynamic_cast<const engine::Widget*>(node)) return widget->isEnabled();
  return false;
}

std::string shownPictureName(const engine::Node* node) {
  if (auto* item = dynamic_cast<const engine::MenuItemSprite*>(node)) return pictureName(item->getShownImage());
  if (auto* button = dynamic_cast<const engine::Button*>(node)) return pictureName(button->getShownPicture());
  return {};
}

}  // namespace kit
