#pragma once

#include <functional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/director/Touch.h"
#include "engine/ui/DragVelocity.h"
#include "engine/ui/Widget.h"

namespace engine {

class ClippingRectangleNode;
class ScrollBar;

// A window (the view, its content size) onto a larger inner container that a finger
// drags along the scroll direction. Content goes into getInnerContainer(); only what
// lies inside the view is drawn (the view clips) or can be touched.
//
// The container's position is the content offset. It stays within the offset limits,
// where the content covers the view; content smaller than the view sits at its
// top-left. With bounce on, a drag may pull the content past its limits (at half
// speed, at most a fifth of the view) and it springs back on release; with bounce off
// it stops at them. With inertia on, content released while moving glides on and
// slows down. Two fingers zoom the container between the zoom limits (1 and 1 unless
// widened, so no zoom by default).
//
// A drag that starts on a widget inside the view (a button of a scrolling grid) reaches
// the view through interceptTouchEvent; once the finger has moved kDragStartDistance
// the view takes the touch over and the widget's press ends without a click.
//
// Subclasses with their own drag, inertia or zoom override the touch handlers and the
// offset limits and use the touch state below; scroll-view callbacks may remove the view
// or replace the scene at any point.
class ScrollView : public Widget {
 public:
  enum class Direction { None, Vertical, Horizontal, Both };
  // Fixed numbers, for callers that keep or compare raw values: ContainerMoved is 9.
  enum class EventType {
    ScrolledToTop = 0,     // the content's top edge reached the view's top
    ScrolledToBottom = 1,  // its bottom edge reached the view's bottom
    ScrolledToLeft = 2,
    ScrolledToRight = 3,
    Scrolling = 4,   // a drag or a glide moved the content
    BouncedTop = 5,  // content pulled past its top springs back
    BouncedBottom = 6,
    BouncedLeft = 7,
    BouncedRight = 8,
    ContainerMoved = 9,  // the container moved, by any means
    ScrollingBegan = 10,
    ScrollingEnded = 11,   // the finger that dragged was lifted
    AutoscrollEnded = 12,  // a glide, spring-back or timed scroll came to rest
  };
  using EventCallback = std::function<void(ScrollView* sender, EventType type)>;

  static constexpr Size kDefaultViewSize{200.0f, 200.0f};
  static constexpr float kDragStartDistance = 10.0f;
  // Share of the view that bounce lets the content be pulled past each limit.
  static constexpr float kBounceRoom = 0.2f;
  static constexpr float kOutOfBoundsDrag = 0.5f;
  static constexpr float kSpringBackSeconds = 0.3f;
  static constexpr float kAnimatedOffsetSeconds = 0.15f;
  // A glide keeps this share of its speed after one second, and ends below kRestSpeed.
  static constexpr float kGlideSpeedKeptPerSecond = 0.05f;
  static constexpr float kRestSpeed = 20.0f;

  // A view of kDefaultViewSize with a container of its own.
  static RefPtr<ScrollView> create();
  // A null container: one of the view's own making, a plain node with its bottom-left
  // corner at its position.
  static RefPtr<ScrollView> create(const Size& viewSize, RefPtr<Node> container = nullptr);

  bool init() override;
  virtual bool initWithViewSize(const Size& viewSize, RefPtr<Node> container);

  // The view is the scroll view's own content size.
  void setContentSize(const Size& size) override;
  void setViewSize(const Size& size) { setContentSize(size); }
  const Size& getViewSize() const { return getContentSize(); }

  Node* getInnerContainer() const { return container_; }
  // Null: a container of the view's own, never smaller than the view.
  void setInnerContainer(RefPtr<Node> container);
  // Never smaller than the view; setting it, or the view size, shows the content's
  // top-left.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;

  void setDirection(Direction direction);
  Direction getDirection() const { return direction_; }
  void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
  bool isBounceEnabled() const { return bounceEnabled_; }
  void setInertiaScrollEnabled(bool enabled) { inertiaEnabled_ = enabled; }
  bool isInertiaScrollEnabled() const { return inertiaEnabled_; }
  void setScrollBarEnabled(bool enabled);
  bool isScrollBarEnabled() const { return scrollBarEnabled_; }
  void setClippingEnabled(bool enabled);
  bool isClippingEnabled() const;

  void setEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

  // The container's position. Animated, it moves there in kAnimatedOffsetSeconds.
  void setContentOffset(const Vec2& offset, bool animated = false);
  void setContentOffsetInDuration(const Vec2& offset, float seconds);
  Vec2 getContentOffset() const;
  // The range of the content offset.
  virtual Vec2 minContainerOffset() const;
  virtual Vec2 maxContainerOffset() const;
  // Brings the container back inside its limits, springing back when animated.
  void relocateContainer(bool animated);
  // Stops a glide, spring-back or timed scroll where it is.
  void stopAutoScroll();

  // Percent of the way along each axis: (0, 0) shows the top-left, (100, 100) the
  // bottom-right.
  void jumpToPercent(const Vec2& percent);
  void scrollToPercent(const Vec2& percent, float seconds);
  void jumpToTop() { jumpToPercent(Vec2(percentOfLeft(), 0.0f)); }
  void jumpToBottom() { jumpToPercent(Vec2(percentOfLeft(), 100.0f)); }
  void scrollToTop(float seconds) { scrollToPercent(Vec2(percentOfLeft(), 0.0f), seconds); }
  void scrollToBottom(float seconds) { scrollToPercent(Vec2(percentOfLeft(), 100.0f), seconds); }

  // The container's scale, kept within the zoom limits and about the view's centre.
  void setZoomScale(float scale);
  float getZoomScale() const;
  void setMinScale(float scale) { minScale_ = scale; }
  void setMaxScale(float scale) { maxScale_ = scale; }
  float getMinScale() const { return minScale_; }
  float getMaxScale() const { return maxScale_; }

  bool isDragging() const { return dragging_; }
  bool isTouchMoved() const { return touchMoved_; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) override;
  void onExit() override;

 protected:
  // A touch on the view (or on a widget inside it) starting: tracked from here on.
  virtual void beginTouch(const Touch& touch);
  // The tracked touch of this id, else null.
  Touch* findTouch(int id);
  // Stores where a tracked touch is now; false when the view does not track it.
  bool updateTrackedTouch(const Touch& touch);
  void removeTouch(int id);
  // Two tracked fingers moved: the zoom follows their distance against the distance they began at.
  void pinch();
  // Keeps the insets in step with the limits after sizes or zoom change.
  void updateInset();
  void notify(EventType type);

  // Touch state. The touches on the view, in the order they began; the last point of
  // a one-finger drag in the view's space, and that drag's last move; the container-
  // space distance between two fingers when they began.
  std::vector<Touch> touches_;
  bool dragging_ = false;
  bool touchMoved_ = false;
  Vec2 touchPoint_;
  Vec2 scrollDistance_;
  float touchLength_ = 0.0f;
  float minScale_ = 1.0f;
  float maxScale_ = 1.0f;
  // How far bounce lets the offset go: the limits widened by kBounceRoom of the view.
  Vec2 minInset_;
  Vec2 maxInset_;

 private:
  static constexpr const char* kMotionKey = "ScrollView.motion";

  enum class Motion { None, Glide, Timed };

  float percentOfLeft() const;
  Vec2 clampToLimits(const Vec2& offset) const;
  Vec2 offsetAtPercent(const Vec2& percent) const;
  Vec2 dragStep(const Vec2& delta) const;
  void moveContainer(const Vec2& offset, bool scrolling);
  void notifyEdgesReached(const Vec2& before, const Vec2& after);
  void startTimedMove(const Vec2& offset, float seconds);
  void startMotion(Motion motion);
  void stepMotion(float dt);
  void stepTimedMove(float dt);
  void stepGlide(float dt);
  void endMotionAt(const Vec2& offset, bool scrolling);
  void releaseDrag();
  void updateScrollBars();
  bool scrollsVertically() const { return direction_ == Direction::Vertical || direction_ == Direction::Both; }
  bool scrollsHorizontally() const { return direction_ == Direction::Horizontal || direction_ == Direction::Both; }

  ClippingRectangleNode* clipper_ = nullptr;
  Node* container_ = nullptr;
  // The view's own container grows with the view; one given to it keeps its size.
  bool ownContainer_ = false;
  ScrollBar* verticalBar_ = nullptr;
  ScrollBar* horizontalBar_ = nullptr;
  Direction direction_ = Direction::Vertical;
  bool bounceEnabled_ = false;
  bool inertiaEnabled_ = true;
  bool scrollBarEnabled_ = true;
  EventCallback eventCallback_;

  DragVelocity dragVelocity_;
  Motion motion_ = Motion::None;
  Vec2 glideVelocity_;
  Vec2 timedFrom_;
  Vec2 timedTo_;
  float timedSeconds_ = 0.0f;
  float timedElapsed_ = 0.0f;
};

}  // namespace engine
