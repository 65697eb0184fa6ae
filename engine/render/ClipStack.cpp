/*
 * Stores each rectangle already intersected with the one below it, so the last entry alone is the
 * clip in force.
 */
#include "engine/render/ClipStack.h"

#include <algorithm>

namespace engine {

void ClipStack::push(const SDL_Rect& rect) {
  if (rects_.empty()) {
    rects_.push_back(rect);
    return;
  }
  const SDL_Rect& outer = rects_.back();
  int left = std::max(outer.x, rect.x);
  int top = std::max(outer.y, rect.y);
  int right = std::min(outer.x + outer.w, rect.x + rect.w);
  int bottom = std::min(outer.y + outer.h, rect.y + rect.h);
  // Clips that don't overlap get size 0, not a negative one: right 10 and left 20 give width 0.
  rects_.push_back({left, top, std::max(0, right - left), std::max(0, bottom - top)});
}

void ClipStack::pop() {
  if (!rects_.empty()) rects_.pop_back();
}

}  // namespace engine
