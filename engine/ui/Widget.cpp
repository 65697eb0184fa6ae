/*
 * Tracks one touch at a time through a widget and turns it into press states, touch events and
 * clicks. The dispatcher calls the onTouch handlers; from Began until the touch ends,
 * trackedTouch_ holds its id, and the handlers ignore other ids. Each phase goes to the widgets
 * above as well as to the widget's own callback, and a widget above may answer by calling
 * yieldTouch. The flags enabled_, bright_ and highlighted_ feed updatePressState, which alone
 * changes pressState_ and calls the hooks.
 */
#include "engine/ui/Widget.h"

#include "engine/director/Director.h"
#include "engine/ui/HitTest.h"

namespace engine {

RefPtr<Widget> Widget::create() { return createNode<Widget>(); }

bool Widget::init() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  return true;
}

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  // The flag is cleared directly, not through setHighlighted, so a pressed widget goes to Disabled
  // in one step without calling the Normal hook on the way.
  if (!enabled) highlighted_ = false;
  setBright(enabled);
}

void Widget::setBright(bool bright) {
  bright_ = bright;
  updatePressState();
}

void Widget::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  updatePressState();
}

void Widget::updatePressState() {
  // Not being bright wins over the highlight: a widget highlighted while dim stays Disabled, and
  // turns Pressed if it becomes bright with the highlight still set.
  PressState state = !bright_ ? PressState::Disabled : highlighted_ ? PressState::Pressed : PressState::Normal;
  if (state == pressState_) return;
  // Stored before the hook runs, so a hook that reads the state or sets a flag works from the new
  // one.
  pressState_ = state;
  switch (state) {
    case PressState::Normal:
      onPressStateChangedToNormal();
      break;
    case PressState::Pressed:
      onPressStateChangedToPressed();
      break;
    case PressState::Disabled:
      onPressStateChangedToDisabled();
      break;
  }
}

void Widget::setTouchEnabled(bool enabled) {
  if (enabled == isTouchEnabled()) return;
  if (enabled) {
    bindTouchListener();
  } else {
    Director::getInstance()->getEventDispatcher()->removeTouchListener(touchListener_);
    // Zero stands for no listener, and isTouchEnabled reads it.
    touchListener_ = 0;
  }
}

void Widget::setSwallowTouches(bool swallow) {
  if (swallow == swallowTouches_) return;
  swallowTouches_ = swallow;
  // The dispatcher reads swallowing from the listener, so a bound listener is bound anew.
  if (isTouchEnabled()) {
    setTouchEnabled(false);
    setTouchEnabled(true);
  }
}

// A touch begins on a widget only where it hits it (see hitTest), which is inside its box.
void Widget::bindTouchListener() {
  TouchListener listener = touchListenerFor(this, swallowTouches_);
  listener.beginsOnlyInsideNode = true;
  touchListener_ = Director::getInstance()->getEventDispatcher()->addTouchListener(std::move(listener), this);
}

bool Widget::hitTest(const Vec2& worldPoint) const { return hitsNode(*this, worldPoint); }

bool Widget::isAncestorsEnabled() const {
  // Starts above the widget itself, so callers check enabled_ separately.
  for (const Widget* above = getWidgetParent(); above; above = above->getWidgetParent()) {
    if (!above->isEnabled()) return false;
  }
  return true;
}

bool Widget::onTouchBegan(const Touch& touch) {
  // A second finger is refused while one is tracked, so it cannot disturb the press in progress.
  if (trackedTouch_ != kNoTouch || !enabled_ || !hitTest(touch.getLocation()) || !isAncestorsEnabled()) return false;
  trackedTouch_ = touch.getId();
  // Reset before the touch is offered upward, since a widget above may yield it during that very
  // call.
  touchYielded_ = false;
  setHighlighted(true);
  propagateTouchEvent(TouchEventType::Began, touch);
  notifyTouchEvent(TouchEventType::Began);
  return true;
}

void Widget::onTouchMoved(const Touch& touch) {
  if (touch.getId() != trackedTouch_) return;
  // The widgets above go first: if one takes the touch over here, the next line must not highlight
  // the widget again. Otherwise the highlight goes when the finger slides off and returns when it
  // slides back.
  propagateTouchEvent(TouchEventType::Moved, touch);
  if (!touchYielded_) setHighlighted(enabled_ && hitTest(touch.getLocation()));
  notifyTouchEvent(TouchEventType::Moved);
}

// The finger may have moved between the last move and the lift: the lift's own point
// decides the click.
void Widget::onTouchEnded(const Touch& touch) {
  if (touch.getId() != trackedTouch_) return;
  trackedTouch_ = kNoTouch;
  propagateTouchEvent(TouchEventType::Ended, touch);
  // Worked out after the widgets above have heard of the lift, so yielding even then prevents the
  // click, and before the widget's own callback, so disabling the widget there does not.
  bool clicked = enabled_ && !touchYielded_ && hitTest(touch.getLocation());
  setHighlighted(false);
  if (!clicked) {
    notifyTouchEvent(TouchEventType::Cancelled);
    return;
  }
  notifyTouchEvent(TouchEventType::Ended);
  if (clickCallback_) {
    // Calls a copy, because the callback may replace clickCallback_ while it runs.
    ClickCallback click = clickCallback_;
    click(this);
  }
}

void Widget::onTouchCancelled(const Touch& touch) {
  if (touch.getId() != trackedTouch_) return;
  trackedTouch_ = kNoTouch;
  setHighlighted(false);
  propagateTouchEvent(TouchEventType::Cancelled, touch);
  notifyTouchEvent(TouchEventType::Cancelled);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) {
  // `sender` stays the widget that claimed the touch, however many levels the event climbs.
  if (Widget* above = getWidgetParent()) above->interceptTouchEvent(type, sender, touch);
}

void Widget::onExit() {
  Node::onExit();
  // Later phases of the old touch no longer match and are ignored. The touch callback gets no
  // Cancelled event for a touch ended this way.
  trackedTouch_ = kNoTouch;
  setHighlighted(false);
}

void Widget::yieldTouch() {
  // trackedTouch_ is kept, so moves and the lift are still reported, the lift as Cancelled.
  touchYielded_ = true;
  setHighlighted(false);
}

Widget* Widget::getWidgetParent() const {
  for (Node* above = getParent(); above; above = above->getParent()) {
    if (auto* widget = dynamic_cast<Widget*>(above)) return widget;
  }
  return nullptr;
}

void Widget::propagateTouchEvent(TouchEventType type, const Touch& touch) {
  // Only the flag of the widget that claimed the touch is read; the default interceptTouchEvent
  // passes the event on whatever the flags above say.
  if (!propagateTouchEvents_) return;
  if (Widget* above = getWidgetParent()) above->interceptTouchEvent(type, this, touch);
}

void Widget::notifyTouchEvent(TouchEventType type) {
  if (!touchCallback_) return;
  TouchCallback callback = touchCallback_;
  callback(this, type);
}

std::string Widget::getDescription() const {
  const char* state = pressState_ == PressState::Normal    ? "normal"
                      : pressState_ == PressState::Pressed ? "pressed"
                                                           : "disabled";
  return Node::getDescription() + (enabled_ ? " enabled" : " not enabled") + " " + state;
}

}  // namespace engine
