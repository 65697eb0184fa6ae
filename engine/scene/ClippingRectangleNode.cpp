/*
 * Keeps a subtree's drawing inside a rectangle by bracketing the ordinary node visit with a clip
 * push and pop, and hands the same limit down in the visit state.
 */
#include "engine/scene/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"

namespace engine {

RefPtr<ClippingRectangleNode> ClippingRectangleNode::create() { return createNode<ClippingRectangleNode>(); }

RefPtr<ClippingRectangleNode> ClippingRectangleNode::create(const Rect& clippingRegion) {
  RefPtr<ClippingRectangleNode> node = create();
  node->setClippingRegion(clippingRegion);
  return node;
}

void ClippingRectangleNode::visit(Renderer& renderer, const VisitState& parent) {
  if (!isVisible()) return;
  if (!clippingEnabled_) {
    Node::visit(renderer, parent);
    return;
  }
  // The clip is the region's box in world space: exact while no ancestor rotates.
  Rect window = stateUnder(parent).toWorld.apply(clippingRegion_);
  // Node::visit skips subtrees outside this clip, so nested clips narrow it; the renderer gets the
  // plain window and needs one pop for each push.
  VisitState inside = parent;
  inside.clip = parent.clipped ? intersectionOf(parent.clip, window) : window;
  inside.clipped = true;
  renderer.pushClip(window);
  Node::visit(renderer, inside);
  renderer.popClip();
}

}  // namespace engine
