#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

// The screens' buttons and the menus that hold them.

// A button of two sprite frames (off, on) with a stable name for scripts.
engine::RefPtr<engine::MenuItemImage> makeGameButton(const std::string& name, const std::string& off,
                                                     const std::string& on, const engine::Vec2& position,
                                                     std::function<void()> action);
// A menu of the given buttons, placed at the origin.
engine::RefPtr<engine::Menu> makeGameMenu(std::vector<engine::RefPtr<engine::MenuItem>> items);
// Shows a menu and lets it take taps, or hides it and stops them.
void showMenu(engine::Menu* menu, bool shown);
