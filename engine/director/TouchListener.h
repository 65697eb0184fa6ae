#pragma once

#include <functional>

#include "engine/director/Touch.h"

namespace engine {

// A one-by-one touch listener. onTouchBegan returning true claims the touch: its
// moves, end or cancel then come to this listener. A swallowing listener that claims
// a touch keeps it from every listener behind it.
struct TouchListener {
  bool swallowTouches = false;
  std::function<bool(const Touch&)> onTouchBegan;
  std::function<void(const Touch&)> onTouchMoved;
  std::function<void(const Touch&)> onTouchEnded;
  std::function<void(const Touch&)> onTouchCancelled;
};

}  // namespace engine
