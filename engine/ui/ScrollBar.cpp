#include "engine/ui/ScrollBar.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Where the bar runs along an edge of length `view`: the visible share of content of
// length `content` that starts `start` before the view's own start.
void spanOf(float view, float content, float start, float& from, float& length) {
  float shown = std::clamp(view / content, 0.0f, 1.0f);
  length = std::max(view * shown, ScrollBar::kShortestLength);
  float travel = content - view;
  float progress = travel > 0.0f ? std::clamp(start / travel, 0.0f, 1.0f) : 0.0f;
  from = (view - length) * progress;
}

}  // namespace

RefPtr<ScrollBar> ScrollBar::create(Orientation orientation) { return createNode<ScrollBar>(orientation); }

void ScrollBar::place(const Size& view, const Rect& content) {
  float from = 0.0f;
  float length = 0.0f;
  if (orientation_ == Orientation::Vertical) {
    needed_ = content.size.height > view.height;
    // Measured from the top: the bar sits high while the content's top is in view.
    spanOf(view.height, content.size.height, content.getMaxY() - view.height, from, length);
    setPosition(view.width - kEdgeRoom - kThickness, view.height - from - length);
    setContentSize(Size(kThickness, length));
  } else {
    needed_ = content.size.width > view.width;
    spanOf(view.width, content.size.width, -content.getMinX(), from, length);
    setPosition(from, kEdgeRoom);
    setContentSize(Size(length, kThickness));
  }
}

void ScrollBar::draw(Renderer& renderer, const VisitState& self) {
  if (!needed_) return;
  RectCommand command;
  command.size = getContentSize();
  command.transform = self.toWorld;
  command.color = Color4B(kColor.r, kColor.g, kColor.b, static_cast<std::uint8_t>(kColor.a * self.opacity / 255));
  renderer.drawRect(command);
}

}  // namespace engine
