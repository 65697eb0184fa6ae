/*
 * Tests a world point against a node's world box, then against the window of each clipping
 * ancestor up to the root.
 */
#include "engine/ui/HitTest.h"

#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Node.h"

namespace engine {

Rect worldBox(const Node* node) { return node->getWorldBox(); }

bool hitsNode(const Node& node, const Vec2& worldPoint) {
  // A node scaled to nothing covers nothing (its transform has no inverse to ask).
  Rect box = worldBox(&node);
  if (box.size.width <= 0.0f || box.size.height <= 0.0f) return false;
  return box.containsPoint(worldPoint) && insideClippingAncestors(node, worldPoint);
}

bool insideClippingAncestors(const Node& node, const Vec2& worldPoint) {
  // The walk starts at the parent, so a clipping node's own window does not limit hits on itself.
  for (const Node* above = node.getParent(); above; above = above->getParent()) {
    auto* clipper = dynamic_cast<const ClippingRectangleNode*>(above);
    if (!clipper || !clipper->isClippingEnabled()) continue;
    // The region is in the clipper's own space and must reach world space before the comparison.
    Rect window = clipper->getNodeToWorldTransform().apply(clipper->getClippingRegion());
    if (!window.containsPoint(worldPoint)) return false;
  }
  return true;
}

}  // namespace engine
