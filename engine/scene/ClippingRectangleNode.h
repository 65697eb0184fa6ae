#pragma once

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

// Draws its children only inside a rectangle of its own space (a scroll view's
// window onto its content).
class ClippingRectangleNode : public Node {
 public:
  static RefPtr<ClippingRectangleNode> create();
  static RefPtr<ClippingRectangleNode> create(const Rect& clippingRegion);

  void setClippingRegion(const Rect& region) { clippingRegion_ = region; }
  const Rect& getClippingRegion() const { return clippingRegion_; }
  // Off, the children draw unclipped.
  void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
  bool isClippingEnabled() const { return clippingEnabled_; }

  void visit(Renderer& renderer, const VisitState& parent) override;

 private:
  Rect clippingRegion_;
  bool clippingEnabled_ = true;
};

}  // namespace engine
