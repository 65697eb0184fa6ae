#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/director/Touch.h"
#include "engine/scene/Node.h"
#include "engine/ui/LinearLayoutParameter.h"

namespace engine {

// The base of the touchable controls (buttons, scroll views, boxes). A widget has a
// press state that follows its flags:
//   Disabled  while it is not bright (disabling a widget also makes it not bright),
//   Pressed   while bright and highlighted (a finger is down on it),
//   Normal    otherwise;
// each change of state calls the matching hook once, for subclasses to show it.
//
// With touches on, the widget claims a touch that begins on it (see hitTest) while it
// and every widget above it are enabled, and swallows it unless told otherwise. The
// touch is offered on its way to the widgets above (interceptTouchEvent), so a scroll
// view can take over a drag that started on one of its buttons. A release while still
// highlighted is a click.
class Widget : public Node {
 public:
  enum class TouchEventType { Began, Moved, Ended, Cancelled };
  enum class PressState { Normal, Pressed, Disabled };
  using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
  using ClickCallback = std::function<void(Widget* sender)>;

  static RefPtr<Widget> create();

  bool init() override;

  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setBright(bool bright);
  bool isBright() const { return bright_; }
  void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  PressState getPressState() const { return pressState_; }

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchListener_ != 0; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const { return swallowTouches_; }
  // Off, the widgets above never hear of this widget's touches.
  void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
  bool isPropagateTouchEvents() const { return propagateTouchEvents_; }

  // Every phase of a touch the widget claimed; a release that is not a click is
  // reported as Cancelled.
  void setTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
  // A release while still pressed, after the Ended touch event.
  void setClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

  // Whether a touch at this world point lands on the widget (its box on screen, inside
  // every clipping ancestor). The dispatcher offers a widget only touches inside its box.
  virtual bool hitTest(const Vec2& worldPoint) const;

  // How a box holding this widget places it.
  void setLayoutParameter(const LinearLayoutParameter& parameter) {
    layoutParameter_ = parameter;
    placeChanged();
  }
  const LinearLayoutParameter& getLayoutParameter() const { return layoutParameter_; }

  // The touch handlers bound to the widget's listener. Callbacks run from here may
  // remove the widget or replace the scene: the event dispatcher keeps the widget
  // alive until the handler returns.
  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchMoved(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);
  virtual void onTouchCancelled(const Touch& touch);

  // A touch claimed by `sender`, a widget inside this one, on its way up. The default
  // passes it on to the widget above.
  virtual void interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch);

  // Called by a widget above that has taken over this widget's touch (a scroll view
  // dragging): the press ends now, and the release will not click.
  void yieldTouch();

  // A touch in progress ends with the widget's time in the scene: its lift never comes.
  void onExit() override;

  // The nearest ancestor that is a widget, past any plain nodes in between.
  Widget* getWidgetParent() const;

  std::string getDescription() const override;

 protected:
  virtual void onPressStateChangedToNormal() {}
  virtual void onPressStateChangedToPressed() {}
  virtual void onPressStateChangedToDisabled() {}

  void propagateTouchEvent(TouchEventType type, const Touch& touch);
  // Calls the touch-event callback (a copy: the callback may replace itself).
  void notifyTouchEvent(TouchEventType type);
  bool isAncestorsEnabled() const;

 private:
  static constexpr int kNoTouch = -1;

  void updatePressState();
  void bindTouchListener();

  bool enabled_ = true;
  bool bright_ = true;
  bool highlighted_ = false;
  PressState pressState_ = PressState::Normal;

  int touchListener_ = 0;
  bool swallowTouches_ = true;
  bool propagateTouchEvents_ = true;
  int trackedTouch_ = kNoTouch;
  bool touchYielded_ = false;

  TouchCallback touchCallback_;
  ClickCallback clickCallback_;
  LinearLayoutParameter layoutParameter_;
};

}  // namespace engine
