#pragma once

#include <string>

namespace engine {
class Node;
}

namespace kit {

// What menus, menu items and buttons show, read back from any node: false or empty
// for a node of another kind.

// Whether a menu, menu item or widget takes touches (its enabled flag).
bool isEnabled(const engine::Node* node);
// The picture a menu item or button shows in its present state: its frame name or file.
std::string shownPictureName(const engine::Node* node);

}  // namespace kit
