/*
 * Scrolls a container inside a clipping node by changing the container's position. Drags, glides,
 * timed moves and jumps each work out an offset and pass it to moveContainer, which moves the
 * container, refreshes the bars and sends the events. One motion runs at a time, stepped by a
 * scheduled callback and stopped by a first finger or a direct jump. The scroll limits are
 * computed afresh from the container's box, but the wider bounce bounds are stored, so a change of
 * view size, container or scale has to be followed by updateInset.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FrameTiming.h"
#include "engine/director/Director.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/ui/ScrollBar.h"

namespace engine {

namespace {

// The bars are siblings of the clipper, so they lie over the content and are not cut by it.
constexpr int kScrollBarZOrder = 1;

// Within [low, high]; when the content is smaller than the view the range is empty
// (low above high) and the value is pinned to the end that shows the content's start.
float clampAxis(float value, float low, float high, bool pinToLow) {
  if (low > high) return pinToLow ? low : high;
  return std::clamp(value, low, high);
}

// Within the two bounds, whichever is the lower (the bounce room of content smaller
// than the view may be turned round).
float clampBetween(float value, float bound, float otherBound) {
  return std::clamp(value, std::min(bound, otherBound), std::max(bound, otherBound));
}

}  // namespace

RefPtr<ScrollView> ScrollView::create() { return createNode<ScrollView>(); }

RefPtr<ScrollView> ScrollView::create(const Size& viewSize, RefPtr<Node> container) {
  RefPtr<ScrollView> view = create();
  if (!view->initWithViewSize(viewSize, std::move(container))) return nullptr;
  return view;
}

bool ScrollView::init() {
  if (!Widget::init()) return false;
  RefPtr<ClippingRectangleNode> clipper = ClippingRectangleNode::create();
  clipper_ = clipper.get();
  addChild(std::move(clipper));
  RefPtr<ScrollBar> vertical = ScrollBar::create(ScrollBar::Orientation::Vertical);
  verticalBar_ = vertical.get();
  addChild(std::move(vertical), kScrollBarZOrder);
  RefPtr<ScrollBar> horizontal = ScrollBar::create(ScrollBar::Orientation::Horizontal);
  horizontalBar_ = horizontal.get();
  addChild(std::move(horizontal), kScrollBarZOrder);
  // Null makes the view build its own container. This must come after the clipper and both bars
  // exist, because setInnerContainer adds to the first and places the others.
  setInnerContainer(nullptr);
  setTouchEnabled(true);
  return initWithViewSize(kDefaultViewSize, nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, RefPtr<Node> container) {
  if (container) setInnerContainer(std::move(container));
  setContentSize(viewSize);
  return true;
}

void ScrollView::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  // A size set before init has made the clipper is only stored; init sets the size again as its
  // last step.
  if (!clipper_) return;
  clipper_->setClippingRegion(Rect(Vec2(), size));
  // An own container grows with the view but does not shrink with it: 300 high, it becomes 400 in
  // a view of 400 and stays so when the view returns to 200. A container handed in keeps its size.
  if (ownContainer_) {
    Size inner = getInnerContainerSize();
    setInnerContainerSize(inner);
  } else {
    updateInset();
    jumpToPercent(Vec2());
  }
}

void ScrollView::setInnerContainer(RefPtr<Node> container) {
  ownContainer_ = !container;
  if (ownContainer_) {
    container = Node::create();
    container->setContentSize(getContentSize());
  }
  // A running motion aims at offsets worked out for the old container.
  stopAutoScroll();
  if (container_) clipper_->removeChild(container_);
  container_ = container.get();
  clipper_->addChild(std::move(container));
  updateInset();
  updateScrollBars();
}

void ScrollView::setInnerContainerSize(const Size& size) {
  const Size& view = getContentSize();
  // The container is never smaller than the view: asking for 50 × 300 in a view of 100 × 200 gives
  // 100 × 300.
  container_->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
  updateInset();
  // Zero on both axes is the left and top end, so a resize returns to the start of the content.
  jumpToPercent(Vec2());
}

const Size& ScrollView::getInnerContainerSize() const { return container_->getContentSize(); }

void ScrollView::setDirection(Direction direction) {
  direction_ = direction;
  updateScrollBars();
}

void ScrollView::setScrollBarEnabled(bool enabled) {
  scrollBarEnabled_ = enabled;
  updateScrollBars();
}

void ScrollView::setClippingEnabled(bool enabled) { clipper_->setClippingEnabled(enabled); }

bool ScrollView::isClippingEnabled() const { return clipper_->isClippingEnabled(); }

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

// The limits put the container's box (after its anchor and scale) flush with the
// view's edges: its bottom-left corner at the view's at most, its top-right corner at
// the view's at least.
Vec2 ScrollView::maxContainerOffset() const {
  // The distance from the position to the box's corner depends on anchor and scale; taking it out
  // turns a limit on the corner into one on the position. A box 200 wide anchored at its middle
  // has its corner at -100 from the position, so the largest x is 100.
  Vec2 cornerFromPosition = container_->getBoundingBox().origin - container_->getPosition();
  return Vec2() - cornerFromPosition;
}

Vec2 ScrollView::minContainerOffset() const {
  Rect box = container_->getBoundingBox();
  Vec2 cornerFromPosition = box.origin - container_->getPosition();
  // With the anchor at the corner, a view 200 high and a box 500 high give 200 - 500 = -300, where
  // both top edges meet.
  return getContentSize().toVec2() - box.size.toVec2() - cornerFromPosition;
}

void ScrollView::updateInset() {
  Vec2 room = getContentSize().toVec2() * kBounceRoom;
  maxInset_ = maxContainerOffset() + room;
  minInset_ = minContainerOffset() - room;
}

// The top of the content is at the low end of y; its left at the high end of x.
Vec2 ScrollView::clampToLimits(const Vec2& offset) const {
  // Content 60 long in a view of 100, anchored at its corner, has limits low 40 and high 0. The x
  // becomes 0, flush left, and the y becomes 40, flush with the top.
  Vec2 low = minContainerOffset();
  Vec2 high = maxContainerOffset();
  return {clampAxis(offset.x, low.x, high.x, false), clampAxis(offset.y, low.y, high.y, true)};
}

Vec2 ScrollView::offsetAtPercent(const Vec2& percent) const {
  Vec2 low = minContainerOffset();
  Vec2 high = maxContainerOffset();
  // Percent runs from the left and from the top. With limits of -300 and 0 on both axes, 25
  // percent gives x = 0 - 75 = -75 and y = -300 + 75 = -225.
  Vec2 offset(high.x - (high.x - low.x) * percent.x / 100.0f, low.y + (high.y - low.y) * percent.y / 100.0f);
  return clampToLimits(offset);
}

float ScrollView::percentOfLeft() const {
  float travel = maxContainerOffset().x - minContainerOffset().x;
  // Content that fits has no travel and gives 0 rather than a division by zero. The offset is not
  // clamped, so during a bounce the result may lie below 0 or above 100.
  return travel > 0.0f ? (maxContainerOffset().x - getContentOffset().x) / travel * 100.0f : 0.0f;
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
  // Both paths take the offset as given, without holding it to the limits.
  if (animated) {
    startTimedMove(offset, kAnimatedOffsetSeconds);
    return;
  }
  // A running motion would overwrite the new offset at its next step.
  stopAutoScroll();
  moveContainer(offset, false);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) { startTimedMove(offset, seconds); }

void ScrollView::jumpToPercent(const Vec2& percent) {
  stopAutoScroll();
  moveContainer(offsetAtPercent(percent), false);
}

void ScrollView::scrollToPercent(const Vec2& percent, float seconds) {
  startTimedMove(offsetAtPercent(percent), seconds);
}

void ScrollView::relocateContainer(bool animated) {
  Vec2 offset = getContentOffset();
  Vec2 inside = clampToLimits(offset);
  if (inside == offset) return;
  // Each event names the end of the content that had come away from its edge: a y below the limit
  // means the content's top hangs below the view's top. Two are sent when both axes are out.
  if (offset.y < inside.y) notify(EventType::BouncedTop);
  if (offset.y > inside.y) notify(EventType::BouncedBottom);
  if (offset.x > inside.x) notify(EventType::BouncedLeft);
  if (offset.x < inside.x) notify(EventType::BouncedRight);
  if (animated) {
    startTimedMove(inside, kSpringBackSeconds);
  } else {
    stopAutoScroll();
    moveContainer(inside, false);
  }
}

void ScrollView::setZoomScale(float scale) {
  // The minimum is applied last, so it wins if the two limits cross.
  scale = std::max(std::min(scale, maxScale_), minScale_);
  if (scale == getZoomScale()) return;
  // The point of the content at the view's centre stays there.
  Vec2 centre = getContentSize().toVec2() / 2.0f;
  // Remembers the content's own coordinates under the centre, which scaling does not change.
  // Mapped back afterwards they show how far the point drifted: with the centre at 100 and the
  // point now at 130, the container moves by -30.
  Vec2 held = container_->convertToNodeSpace(convertToWorldSpace(centre));
  container_->setScale(scale);
  Vec2 heldNow = convertToNodeSpace(container_->convertToWorldSpace(held));
  updateInset();
  // The offset is not clamped here; a pinch that leaves the content outside the limits is put
  // right by relocateContainer when it ends.
  moveContainer(getContentOffset() + (centre - heldNow), false);
}

float ScrollView::getZoomScale() const { return container_->getScaleX(); }

void ScrollView::moveContainer(const Vec2& offset, bool scrolling) {
  Vec2 before = getContentOffset();
  // An unchanged offset sends no events, so a drag held against a limit stays silent.
  if (offset == before) return;
  container_->setPosition(offset);
  updateScrollBars();
  notify(EventType::ContainerMoved);
  if (scrolling) notify(EventType::Scrolling);
  notifyEdgesReached(before, offset);
}

void ScrollView::notifyEdgesReached(const Vec2& before, const Vec2& after) {
  Vec2 low = minContainerOffset();
  Vec2 high = maxContainerOffset();
  if (scrollsVertically()) {
    // Reports the crossing, not the state: with a limit of -300, moving from -290 to -300 sends
    // the event, while -300 to -310 does not.
    if (after.y <= low.y && before.y > low.y) notify(EventType::ScrolledToTop);
    if (after.y >= high.y && before.y < high.y) notify(EventType::ScrolledToBottom);
  }
  if (scrollsHorizontally()) {
    if (after.x >= high.x && before.x < high.x) notify(EventType::ScrolledToLeft);
    if (after.x <= low.x && before.x > low.x) notify(EventType::ScrolledToRight);
  }
}

void ScrollView::notify(EventType type) {
  if (!eventCallback_) return;
  // The copy keeps the running callback alive if it replaces the view's own.
  EventCallback callback = eventCallback_;
  callback(this, type);
}

void ScrollView::updateScrollBars() {
  if (!verticalBar_ || !container_) return;
  verticalBar_->setVisible(scrollBarEnabled_ && scrollsVertically());
  horizontalBar_->setVisible(scrollBarEnabled_ && scrollsHorizontally());
  // The bounding box includes the zoom, so the bars shorten as the content is enlarged.
  Rect content = container_->getBoundingBox();
  verticalBar_->place(getContentSize(), content);
  horizontalBar_->place(getContentSize(), content);
}

void ScrollView::startTimedMove(const Vec2& offset, float seconds) {
  // A move without duration is made at once but still reports its end, and stepTimedMove never
  // divides by zero seconds.
  if (seconds <= 0.0f) {
    endMotionAt(offset, false);
    return;
  }
  // Starting from the present offset lets a new move take over from a running one without a jump.
  timedFrom_ = getContentOffset();
  timedTo_ = offset;
  timedSeconds_ = seconds;
  timedElapsed_ = 0.0f;
  startMotion(Motion::Timed);
}

void ScrollView::startMotion(Motion motion) {
  motion_ = motion;
  schedule([this](float dt) { stepMotion(dt); }, 0.0f, kMotionKey);
}

void ScrollView::stopAutoScroll() {
  if (motion_ == Motion::None) return;
  motion_ = Motion::None;
  unschedule(kMotionKey);
}

// The motion ends before the last move, so a callback of that move may start another.
void ScrollView::endMotionAt(const Vec2& offset, bool scrolling) {
  stopAutoScroll();
  moveContainer(offset, scrolling);
  // Sent even if the offset did not change, or if a callback of the move has already started
  // another motion.
  notify(EventType::AutoscrollEnded);
}

void ScrollView::stepMotion(float dt) {
  // A callback during the step may release the last other reference to the view.
  RefPtr<ScrollView> keepAlive(this);
  if (motion_ == Motion::Timed) {
    stepTimedMove(dt);
  } else if (motion_ == Motion::Glide) {
    stepGlide(dt);
  }
}

// Eased out: fast at first, settling gently on the offset.
void ScrollView::stepTimedMove(float dt) {
  timedElapsed_ += dt;
  bool done = hasReached(timedElapsed_, timedSeconds_);
  // Fixing t at 1 on the last step keeps a long frame from overshooting the target. Halfway
  // through, t = 0.5 gives 1 - 0.5³ = 0.875 of the distance.
  float t = done ? 1.0f : timedElapsed_ / timedSeconds_;
  Vec2 offset = timedFrom_ + (timedTo_ - timedFrom_) * (1.0f - std::pow(1.0f - t, 3.0f));
  if (done) {
    endMotionAt(offset, false);
  } else {
    moveContainer(offset, false);
  }
}

void ScrollView::stepGlide(float dt) {
  Vec2 offset = getContentOffset() + glideVelocity_ * dt;
  // The power makes the slowing depend on time and not on the frame rate: two steps of half a
  // second keep the same share of speed as one of a full second.
  glideVelocity_ = glideVelocity_ * std::pow(kGlideSpeedKeptPerSecond, dt);
  Vec2 inside = clampToLimits(offset);
  if (inside != offset && !bounceEnabled_) {
    endMotionAt(inside, true);
  } else if (inside != offset) {
    // Past a limit the glide ends in a spring back from at most the bounce room.
    stopAutoScroll();
    moveContainer(
        Vec2(clampBetween(offset.x, minInset_.x, maxInset_.x), clampBetween(offset.y, minInset_.y, maxInset_.y)), true);
    // This path sends no AutoscrollEnded of its own; the spring back does so when it arrives.
    relocateContainer(true);
  } else if (glideVelocity_.length() < kRestSpeed) {
    endMotionAt(offset, true);
  } else {
    moveContainer(offset, true);
  }
}

// One move of a dragging finger, along the scroll direction: with bounce, slowed past
// a limit and held within the bounce room; without, stopped at the limits.
Vec2 ScrollView::dragStep(const Vec2& delta) const {
  // The result is the distance the content will really move. onTouchMoved records it for the
  // release speed, so pushing against a hard limit builds up no throw.
  Vec2 step(scrollsHorizontally() ? delta.x : 0.0f, scrollsVertically() ? delta.y : 0.0f);
  Vec2 offset = getContentOffset();
  if (!bounceEnabled_) return clampToLimits(offset + step) - offset;
  Vec2 low = minContainerOffset();
  Vec2 high = maxContainerOffset();
  // The test uses the offset before the move, so the move that crosses a limit counts in full and
  // the ones after it are slowed.
  if (offset.x < low.x || offset.x > high.x) step.x *= kOutOfBoundsDrag;
  if (offset.y < low.y || offset.y > high.y) step.y *= kOutOfBoundsDrag;
  // With a bounce bound of 40 and the content already at 60, the bound used is 60: a push outward
  // stays at 60, and a pull inward is free.
  Vec2 next = offset + step;
  // Never further out than the bounce room, nor pushed back by it when already further.
  next = Vec2(clampBetween(next.x, std::min(minInset_.x, offset.x), std::max(maxInset_.x, offset.x)),
              clampBetween(next.y, std::min(minInset_.y, offset.y), std::max(maxInset_.y, offset.y)));
  return next - offset;
}

// The pointer leads into touches_, so use it before a touch is added or removed.
Touch* ScrollView::findTouch(int id) {
  for (Touch& touch : touches_) {
    if (touch.getId() == id) return &touch;
  }
  return nullptr;
}

bool ScrollView::updateTrackedTouch(const Touch& touch) {
  Touch* tracked = findTouch(touch.getId());
  if (!tracked) return false;
  *tracked = touch;
  return true;
}

void ScrollView::removeTouch(int id) {
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.getId() == id; }),
                 touches_.end());
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  // The findTouch test keeps a finger from being tracked twice, as it may already have come in
  // through interceptTouchEvent.
  if (!isEnabled() || !isAncestorsEnabled() || findTouch(touch.getId()) || !hitTest(touch.getLocation())) return false;
  beginTouch(touch);
  return true;
}

void ScrollView::beginTouch(const Touch& touch) {
  touches_.push_back(touch);
  // The first finger starts a drag and the second turns it into a pinch; further ones are tracked
  // but start nothing.
  if (touches_.size() == 1) {
    stopAutoScroll();
    dragging_ = true;
    touchMoved_ = false;
    touchPoint_ = convertToNodeSpace(touch.getLocation());
    scrollDistance_ = Vec2();
    dragVelocity_.clear();
  } else if (touches_.size() == 2) {
    // This stays false when one finger of a pinch lifts, so the finger left behind does not drag;
    // dragging needs a new first touch.
    dragging_ = false;
    touchLength_ = container_->convertToNodeSpace(touches_[0].getLocation())
                       .distance(container_->convertToNodeSpace(touches_[1].getLocation()));
  }
}

void ScrollView::pinch() {
  // Two fingers that began on one point leave no length to divide by.
  if (touchLength_ <= 0.0f) return;
  float length = container_->convertToNodeSpace(touches_[0].getLocation())
                     .distance(container_->convertToNodeSpace(touches_[1].getLocation()));
  // Lengths are taken in the container's space, so touchLength_ needs no update. Fingers spread
  // from 100 to 150 at scale 1 give scale 1.5; measured again they are 150 / 1.5 = 100 apart, and
  // holding still changes nothing more.
  setZoomScale(getZoomScale() * length / touchLength_);
}

void ScrollView::onTouchMoved(const Touch& touch) {
  if (!updateTrackedTouch(touch)) return;
  if (touches_.size() == 2 && !dragging_) {
    pinch();
    return;
  }
  if (touches_.size() != 1 || !dragging_) return;
  Vec2 point = convertToNodeSpace(touch.getLocation());
  if (!touchMoved_) {
    Vec2 fromStart = point - convertToNodeSpace(touch.getStartLocation());
    // Only travel along the scroll direction counts, so a sideways slip in a vertical view does
    // not begin a drag.
    Vec2 along(scrollsHorizontally() ? fromStart.x : 0.0f, scrollsVertically() ? fromStart.y : 0.0f);
    if (along.length() < kDragStartDistance) return;
    touchMoved_ = true;
    notify(EventType::ScrollingBegan);
  }
  // On the first step touchPoint_ is still where the finger went down, so the travel used up by
  // the start distance is included.
  Vec2 step = dragStep(point - touchPoint_);
  // The point follows the finger even when the content was held back, so turning round at a limit
  // moves the content at once.
  touchPoint_ = point;
  scrollDistance_ = step;
  dragVelocity_.addMove(step, Director::getInstance()->getTotalFrames());
  moveContainer(getContentOffset() + step, true);
}

void ScrollView::onTouchEnded(const Touch& touch) {
  if (!findTouch(touch.getId())) return;
  // Both questions are asked before removeTouch and the resets below, which change the count and
  // flags they read.
  bool dragEnds = touches_.size() == 1 && dragging_ && touchMoved_;
  bool pinchEnds = touches_.size() == 2 && !dragging_;
  removeTouch(touch.getId());
  if (touches_.empty()) {
    dragging_ = false;
    touchMoved_ = false;
  }
  if (dragEnds) {
    releaseDrag();
  } else if (pinchEnds) {
    relocateContainer(true);
  }
}

void ScrollView::onTouchCancelled(const Touch& touch) {
  if (!findTouch(touch.getId())) return;
  bool moved = touchMoved_;
  removeTouch(touch.getId());
  if (touches_.empty()) {
    dragging_ = false;
    touchMoved_ = false;
  }
  if (moved) notify(EventType::ScrollingEnded);
  // A cancelled touch may spring the content back, but it never starts a glide.
  relocateContainer(true);
}

void ScrollView::releaseDrag() {
  notify(EventType::ScrollingEnded);
  // Outside the limits the spring back comes first and the release speed is dropped.
  if (clampToLimits(getContentOffset()) != getContentOffset()) {
    relocateContainer(true);
    return;
  }
  if (!inertiaEnabled_) return;
  Director* director = Director::getInstance();
  // The frame interval turns frames into seconds: 30 points over 3 frames of 1/60 s make 600
  // points a second.
  Vec2 velocity = dragVelocity_.velocity(director->getTotalFrames(), director->getAnimationInterval());
  glideVelocity_ = Vec2(scrollsHorizontally() ? velocity.x : 0.0f, scrollsVertically() ? velocity.y : 0.0f);
  if (glideVelocity_.length() >= kRestSpeed) startMotion(Motion::Glide);
}

// A widget inside the view shares its touch: the view drags with it, and once the drag
// has begun the widget lets go of its press.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) {
  // The events sent from these handlers may release the last other reference to the view.
  RefPtr<ScrollView> keepAlive(this);
  switch (type) {
    case TouchEventType::Began:
      // The sender already holds this touch, so the view asks only its own enabled flag and does
      // no hit test.
      if (isEnabled() && !findTouch(touch.getId())) beginTouch(touch);
      break;
    case TouchEventType::Moved:
      onTouchMoved(touch);
      // touchMoved_ is set once the start distance is passed, so a small slip leaves the widget's
      // press alone.
      if (touchMoved_ && sender) sender->yieldTouch();
      break;
    case TouchEventType::Ended:
      onTouchEnded(touch);
      break;
    case TouchEventType::Cancelled:
      onTouchCancelled(touch);
      break;
  }
}

void ScrollView::onExit() {
  Widget::onExit();
  // Fingers still down are forgotten without a ScrollingEnded event or a spring back; their later
  // moves and lifts find no tracked touch.
  touches_.clear();
  dragging_ = false;
  touchMoved_ = false;
}

}  // namespace engine
