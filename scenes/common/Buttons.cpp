/*
 * Builds buttons from sprite frames and gathers them in menus whose visible and enabled states
 * change together.
 */
#include "scenes/common/Buttons.h"

engine::RefPtr<engine::MenuItemImage> makeGameButton(const std::string& name, const std::string& off,
                                                     const std::string& on, const engine::Vec2& position,
                                                     std::function<void()> action) {
  // The wrapper drops the item the menu passes, so actions take no arguments. It calls the action
  // unchecked, so an empty function must not be given.
  auto button = engine::MenuItemImage::create(off, on, engine::TextureKind::SpriteFrame,
                                              [action = std::move(action)](engine::MenuItem*) { action(); });
  button->setName(name);
  button->setPosition(position);
  return button;
}

engine::RefPtr<engine::Menu> makeGameMenu(std::vector<engine::RefPtr<engine::MenuItem>> items) {
  auto menu = engine::Menu::create(std::move(items));
  menu->setPosition(engine::Vec2());
  return menu;
}

void showMenu(engine::Menu* menu, bool shown) {
  menu->setVisible(shown);
  menu->setEnabled(shown);
}
