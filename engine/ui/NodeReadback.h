#pragma once

#include <optional>
#include <string>

namespace engine {

class Node;

// What a node shows, read back the way a player sees it: for test kits and the desktop's scene dump. Each
// query answers for any node; a node of another kind gives the empty answer.

// The node's class without its namespace ("Sprite", "MenuItemSprite", "GameScene").
std::string nodeKind(const Node* node);
// The sprite frame name or picture file a sprite was last asked to show.
std::string pictureName(const Node* node);
// The picture a menu item or button shows in its present state: its frame name or file.
std::string shownPictureName(const Node* node);
// A label's text.
std::string labelText(const Node* node);
// Whether a menu, menu item or widget takes touches (its enabled flag); false for other nodes.
bool isEnabled(const Node* node);
// Whether a button or menu item, the nodes a player taps, would take a tap by its flags (a menu item's menus
// too); nothing for any other node.
std::optional<bool> tapTargetEnabled(const Node* node);

}  // namespace engine
