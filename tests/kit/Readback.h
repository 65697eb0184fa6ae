#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace engine {
class Node;
}

namespace kit {

// What a node shows, read back the way a player would see it. Each family of nodes
// adds its own read-backs in its own kit file (pictures of sprites, texts of labels,
// enabled states of buttons); these are the ones every node has.

// Visible with every ancestor visible, and in the scene the director is running.
bool isShown(const engine::Node* node);
// Opacity and colour after cascading from the ancestors.
std::uint8_t shownOpacity(const engine::Node* node);
engine::Color3B shownColor(const engine::Node* node);
// The node's content rectangle in world design points.
engine::Rect worldBox(const engine::Node* node);
// The first node named `name` in the subtree under `root` (itself included), depth first in draw order, or null:
// for trees outside the running scene, such as the device overlay.
engine::Node* findNamedUnder(engine::Node* root, const std::string& name);
// The subtree, one node a line (getDescription), indented by depth: for failure messages.
std::string dumpTree(const engine::Node* root);

}  // namespace kit
