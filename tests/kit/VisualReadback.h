#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Color.h"

namespace engine {
class Node;
}

namespace kit {

// What sprites and labels show, read back from any node: empty for a node of another kind.

// The sprite frame name or picture file a sprite was last asked to show.
std::string pictureName(const engine::Node* node);
// A label's text.
std::string labelText(const engine::Node* node);
// The colour letter `index` of a label is drawn in, before the node's tint (white for
// a node that is no label).
engine::Color3B labelLetterColor(const engine::Node* node, std::size_t index);

}  // namespace kit
