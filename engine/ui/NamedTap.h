#pragma once

#include <initializer_list>
#include <string>

namespace engine {

class Node;

// A player sees it: shown, and not faded out to nothing (a faded-out button takes no tap of a script or a back key).
bool isSeen(const Node& node);

// The last seen node of that name in draw order (the one on top) in the subtree of `root`; null for none.
const Node* topmostShownNamed(const Node* root, const std::string& name);

// A tap, as a finger's, at the centre of the first of `names` seen in `root`: a back key does what
// the shown cancel, close or home button does, and a blocker above it or a disabled menu stops it as it stops a finger.
// False when none of them is shown.
bool tapShownNamed(const Node& root, std::initializer_list<const char*> names);

}  // namespace engine
