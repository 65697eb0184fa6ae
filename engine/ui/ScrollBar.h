#pragma once

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

// The thin bar along a scroll view's right edge (vertical) or bottom edge (horizontal)
// that shows which part of the content is in view. It draws only while the content
// is longer than the view along its direction.
class ScrollBar : public Node {
 public:
  enum class Orientation { Vertical, Horizontal };
  static constexpr float kThickness = 6.0f;
  static constexpr float kEdgeRoom = 2.0f;
  // Never shorter than this, however long the content.
  static constexpr float kShortestLength = 20.0f;
  static constexpr Color4B kColor{52, 65, 87, 160};

  static RefPtr<ScrollBar> create(Orientation orientation);
  explicit ScrollBar(Orientation orientation) : orientation_(orientation) {}

  // Places the bar for a view of `view` size showing `content`, the content's box in
  // the view's space.
  void place(const Size& view, const Rect& content);

  void draw(Renderer& renderer, const VisitState& self) override;

 private:
  Orientation orientation_;
  bool needed_ = false;
};

}  // namespace engine
