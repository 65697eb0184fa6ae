#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

namespace engine {

// A widget that lines its children up, in child order, one after the other: from the
// top down in a vertical box, from the left across in a horizontal one. Each child
// keeps its size; its box on screen (after its anchor and scale) is placed by its
// layout parameter: the margins keep room around it, the gravity says where it sits
// across the line. Children that are not widgets have no parameter and sit at the
// start with no margins.
//
// The children are placed again before the next frame is drawn (while the box is shown,
// drawn or not) when any was added, removed, reordered, moved or resized since, or the
// box itself resized; doLayout places them at once, for code that reads
// their positions before the next frame. Move the box, not its children.
class Box : public Widget {
 public:
  enum class Orientation { Vertical, Horizontal };

  Orientation getOrientation() const { return orientation_; }

  void doLayout();

  void visit(Renderer& renderer, const VisitState& parent) override;
  void setContentSize(const Size& size) override;

 protected:
  explicit Box(Orientation orientation) : orientation_(orientation) {}
  void onChildrenChanged() override;
  void layOut() override;

 private:
  Vec2 placeInColumn(const Size& child, const LinearLayoutParameter& parameter, float& cursor) const;
  Vec2 placeInRow(const Size& child, const LinearLayoutParameter& parameter, float& cursor) const;

  Orientation orientation_;
  bool layoutDue_ = true;
  bool layingOut_ = false;
};

}  // namespace engine
