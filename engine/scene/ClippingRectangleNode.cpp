/*
 * Wraps the usual node walk in a clip that is pushed before the node and its children draw and
 * popped after, or skips the clip when it is disabled.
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

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  if (!clippingEnabled_) {
    Node::visit(renderer, parentToWorld);
    return;
  }
  // The clip is the region's box in world space: exact while no ancestor rotates.
  AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
  renderer.pushClip(toWorld.apply(clippingRegion_));
  // Node::visit() applies this node's own transform itself, so it gets parentToWorld; toWorld
  // would place the node twice.
  Node::visit(renderer, parentToWorld);
  renderer.popClip();
}

}  // namespace engine
