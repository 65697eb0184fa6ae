#pragma once

#include <functional>

#include "engine/director/Touch.h"

namespace engine {

// A one-by-one touch listener. onTouchBegan returning true claims the touch: its
// moves, end or cancel then come to this listener. A swallowing listener that claims
// a touch keeps it from every listener behind it.
struct TouchListener {
  bool swallowTouches = false;
  // Set when onTouchBegan claims no touch outside the node's box on screen: the dispatcher
  // then passes such a listener by without calling it.
  bool beginsOnlyInsideNode = false;
  std::function<bool(const Touch&)> onTouchBegan;
  std::function<void(const Touch&)> onTouchMoved;
  std::function<void(const Touch&)> onTouchEnded;
  std::function<void(const Touch&)> onTouchCancelled;
};

// A listener that hands every touch to the handler's own onTouchBegan, onTouchMoved, onTouchEnded and
// onTouchCancelled, for nodes whose subclasses override those.
template <typename Handler>
TouchListener touchListenerFor(Handler* handler, bool swallowTouches) {
  TouchListener listener;
  listener.swallowTouches = swallowTouches;
  listener.onTouchBegan = [handler](const Touch& touch) { return handler->onTouchBegan(touch); };
  listener.onTouchMoved = [handler](const Touch& touch) { handler->onTouchMoved(touch); };
  listener.onTouchEnded = [handler](const Touch& touch) { handler->onTouchEnded(touch); };
  listener.onTouchCancelled = [handler](const Touch& touch) { handler->onTouchCancelled(touch); };
  return listener;
}

}  // namespace engine
