#pragma once

#include <initializer_list>
#include <string>

namespace engine {

class Node;

// The last shown node of that name in draw order (the one on top) in the subtree of `root`; null for none.
const Node* topmostShownNamed(const Node* root, const std::string& name);

// A tap, as a finger's, at the centre of the first of `names` shown in `root` and not faded out: a back key does what
// the shown cancel, close or home button does, and a blocker above it or a disabled menu stops it as it stops a finger.
// False when none of them is shown.
bool tapShownNamed(const Node& root, std::initializer_list<const char*> names);

}  // namespace engine
