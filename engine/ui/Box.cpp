#include "engine/ui/Box.h"

namespace engine {

namespace {

const LinearLayoutParameter& parameterOf(const Node& child) {
  static const LinearLayoutParameter none;
  auto* widget = dynamic_cast<const Widget*>(&child);
  return widget ? widget->getLayoutParameter() : none;
}

}  // namespace

void Box::doLayout() {
  layingOut_ = true;
  float cursor = orientation_ == Orientation::Vertical ? getContentSize().height : 0.0f;
  for (const RefPtr<Node>& child : getChildren()) {
    const LinearLayoutParameter& parameter = parameterOf(*child);
    Rect box = child->getBoundingBox();
    Vec2 corner = orientation_ == Orientation::Vertical ? placeInColumn(box.size, parameter, cursor)
                                                        : placeInRow(box.size, parameter, cursor);
    // The child's box moves with its position, whatever its anchor and scale.
    child->setPosition(child->getPosition() + (corner - box.origin));
  }
  layingOut_ = false;
  layoutDue_ = false;
}

void Box::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  onChildrenChanged();
}

// The moves of its own layout are not a change to lay out for.
void Box::onChildrenChanged() {
  if (layingOut_) return;
  layoutDue_ = true;
  requestLayout();
}

void Box::layOut() {
  if (layoutDue_) doLayout();
}

// The bottom-left corner of the next child down; the cursor runs along the bottoms.
Vec2 Box::placeInColumn(const Size& child, const LinearLayoutParameter& parameter, float& cursor) const {
  const Margin& margin = parameter.margin;
  float width = getContentSize().width;
  float x = margin.left;
  if (parameter.gravity == LinearGravity::Right) x = width - margin.right - child.width;
  if (parameter.gravity == LinearGravity::CenterHorizontal)
    x = (width - child.width) / 2.0f + margin.left - margin.right;
  float y = cursor - margin.top - child.height;
  cursor = y - margin.bottom;
  return {x, y};
}

// The bottom-left corner of the next child across; the cursor runs along the right edges.
Vec2 Box::placeInRow(const Size& child, const LinearLayoutParameter& parameter, float& cursor) const {
  const Margin& margin = parameter.margin;
  float height = getContentSize().height;
  float y = height - margin.top - child.height;
  if (parameter.gravity == LinearGravity::Bottom) y = margin.bottom;
  if (parameter.gravity == LinearGravity::CenterVertical)
    y = (height - child.height) / 2.0f + margin.bottom - margin.top;
  float x = cursor + margin.left;
  cursor = x + child.width + margin.right;
  return {x, y};
}

void Box::visit(Renderer& renderer, const VisitState& parent) {
  if (!isVisible()) return;
  // For a visit outside the director's frames, which lay boxes out before they draw.
  if (layoutDue_) doLayout();
  Widget::visit(renderer, parent);
}

}  // namespace engine
