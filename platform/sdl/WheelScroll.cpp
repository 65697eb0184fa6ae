#include "platform/sdl/WheelScroll.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"

namespace wheel_scroll {
namespace {

// The last scroll view in draw order (the front-most) that is shown and under the point.
void findFrontMost(engine::Node& node, const engine::Vec2& worldPoint, engine::ScrollView*& found) {
  if (!node.isVisible()) return;
  auto* view = dynamic_cast<engine::ScrollView*>(&node);
  if (view && view->hitTest(worldPoint)) found = view;
  for (const auto& child : node.getChildren()) findFrontMost(*child, worldPoint, found);
}

}  // namespace

bool scrollAt(engine::Node& root, const engine::Vec2& worldPoint, float notches) {
  engine::ScrollView* view = nullptr;
  findFrontMost(root, worldPoint, view);
  if (!view) return false;
  engine::Vec2 offset = view->getContentOffset();
  engine::Vec2 low = view->minContainerOffset();
  engine::Vec2 high = view->maxContainerOffset();
  // The container's y grows as the content moves up; the wheel turned away from the player shows what is above.
  offset.y = std::clamp(offset.y - notches * kPointsPerNotch, low.y, high.y);
  view->setContentOffset(offset);
  return true;
}

}  // namespace wheel_scroll
