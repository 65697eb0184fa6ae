#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

// Building blocks the screens and their dialogs share.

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
// A dialog at the origin, hidden: the screen dimmed, `tapTaker` over it (it takes every tap that misses the
// dialog's buttons) and the sprite frame `panel` at the centre. The dialog's own parts go on top, at z 1 or more.
engine::RefPtr<engine::Node> makeDialog(const std::string& name, const std::string& panel,
                                        engine::RefPtr<engine::Node> tapTaker = makeTapSwallower());
// Shows a menu and lets it take taps, or hides it and stops them.
void showMenu(engine::Menu* menu, bool shown);

// How long a change of screen takes.
inline constexpr float kSceneChangeSeconds = 0.3f;
// Replaces the running screen with `next`, fading through black.
void fadeToScene(engine::RefPtr<engine::Scene> next);

// The header's sound switch: all sound off, or on again with the button sound and the screen's `music`.
// Returns whether sound is on now.
bool switchSound(const char* music);
// The sound switch's picture for that state.
const char* soundSwitchPicture(bool on);
