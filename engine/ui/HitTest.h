#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

class Node;

// The node's content rectangle in world design points, as it is drawn.
Rect worldBox(const Node* node);

// Whether a touch at a world point lands on a node: inside its content rectangle as
// it is drawn (after every ancestor's position and scale, so a 1 × 1 picture scaled to
// the screen covers the screen), and inside the clip of every clipping ancestor, so
// content scrolled out of a scroll view's window cannot be touched.
bool hitsNode(const Node& node, const Vec2& worldPoint);

// The second half alone: no clipping ancestor of the node cuts the point away.
bool insideClippingAncestors(const Node& node, const Vec2& worldPoint);

}  // namespace engine
