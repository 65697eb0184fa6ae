#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

namespace engine {
class Sprite;
}

// Building blocks the game screen and its dialogs share.

// A button of two sprite frames (off, on) with a stable name for scripts.
engine::RefPtr<engine::MenuItemImage> makeGameButton(const std::string& name, const std::string& off,
                                                     const std::string& on, const engine::Vec2& position,
                                                     std::function<void()> action);
// A menu of the given buttons, placed at the origin.
engine::RefPtr<engine::Menu> makeGameMenu(std::vector<engine::RefPtr<engine::MenuItem>> items);
// "black.png" stretched over the whole screen at its centre, at the given opacity.
engine::RefPtr<engine::Sprite> makeBackdrop(int opacity);
// A menu with one transparent full-screen item that does nothing: it takes every tap that reaches it.
engine::RefPtr<engine::Menu> makeTapSwallower();
// Shows a menu and lets it take taps, or hides it and stops them.
void showMenu(engine::Menu* menu, bool shown);
