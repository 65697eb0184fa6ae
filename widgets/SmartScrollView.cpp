/*
 * Turns touches on a scroll view into dragging, pinching and a slowing glide. A one-finger move
 * goes to drag(), which shifts the content offset and keeps its last step in scrollDistance_,
 * while a two-finger move goes to pinch(). Lifting a finger after either schedules
 * deaccelerateScrolling(), which repeats that step in shrinking amounts until it is small or a
 * limit is reached, then hands over to relocateContainer().
 */
#include "widgets/SmartScrollView.h"

#include <cmath>

#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"
#include "engine/director/GLView.h"
#include "engine/scene/Layer.h"

namespace {
// A value equal to a limit counts as inside.
bool outside(float value, float low, float high) { return value < low || value > high; }
}  // namespace

engine::RefPtr<SmartScrollView> SmartScrollView::create() { return engine::createNode<SmartScrollView>(); }

engine::RefPtr<SmartScrollView> SmartScrollView::create(const engine::Size& viewSize,
                                                        engine::RefPtr<engine::Node> container) {
  engine::RefPtr<SmartScrollView> view = create();
  // On failure the caller gets null, and the RefPtr drops the view on return.
  if (!view->initWithViewSize(viewSize, std::move(container))) return nullptr;
  return view;
}

bool SmartScrollView::initWithViewSize(const engine::Size& viewSize, engine::RefPtr<engine::Node> container) {
  if (!container) {
    engine::RefPtr<engine::Layer> layer = engine::Layer::create();
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    container = std::move(layer);
  }
  if (!ScrollView::initWithViewSize(viewSize, std::move(container))) return false;
  setDirection(Direction::Both);
  setBounceEnabled(true);
  setClippingEnabled(true);
  getInnerContainer()->setPosition(engine::Vec2(0.0f, 0.0f));
  touchLength_ = 0.0f;
  setMinScale(kMinZoom);
  setMaxScale(kMaxZoom);
  touches_.reserve(engine::EventDispatcher::kMaxTouches);
  updateInset();
  return true;
}

// Scaling is taken to grow the content evenly on both sides, so the limit is half the growth:
// content 400 wide at scale 1.5 is 600 wide, giving 100.
engine::Vec2 SmartScrollView::maxContainerOffset() const {
  const engine::Node* container = getInnerContainer();
  const engine::Size& size = container->getContentSize();
  const float width = size.width * container->getScaleX();
  const float height = size.height * container->getScaleY();
  return {(width - size.width) / 2.0f, (height - size.height) / 2.0f};
}

// With that same content in a view 200 wide, the limit is 200 - 600 + 100 = -300, where the far
// edges meet.
engine::Vec2 SmartScrollView::minContainerOffset() const {
  const engine::Node* container = getInnerContainer();
  const engine::Size& size = container->getContentSize();
  const engine::Size& view = getViewSize();
  const float width = size.width * container->getScaleX();
  const float height = size.height * container->getScaleY();
  return {view.width - width + (width - size.width) / 2.0f, view.height - height + (height - size.height) / 2.0f};
}

void SmartScrollView::onTouchMoved(const engine::Touch& touch) {
  if (!isVisible() || !updateTrackedTouch(touch)) return;
  if (touches_.size() == 1 && dragging_) {
    drag(touch);
  } else if (touches_.size() == 2 && !dragging_) {
    pinch();
  }
}

void SmartScrollView::drag(const engine::Touch& touch) {
  const engine::Vec2 point = convertToNodeSpace(touch.getLocation());
  engine::Vec2 moved = point - touchPoint_;
  const engine::Vec2 position = getContentOffset();
  const engine::Vec2 low = minContainerOffset();
  const engine::Vec2 high = maxContainerOffset();
  const bool outsideX = outside(position.x, low.x, high.x);
  const bool outsideY = outside(position.y, low.y, high.y);

  // Measured before damping, so the start threshold sees the finger's real travel even when the
  // content is past a limit.
  float distance = 0.0f;
  switch (getDirection()) {
    case Direction::Vertical:
      distance = moved.y;
      if (outsideY) moved.y *= kOutsideDragFactor;
      break;
    case Direction::Horizontal:
      distance = moved.x;
      if (outsideX) moved.x *= kOutsideDragFactor;
      break;
    default:
      distance = moved.length();
      if (outsideY) moved.y = 0.0f;
      if (outsideX) moved.x *= kOutsideDragFactor;
      break;
  }

  if (!touchMoved_) {
    // The threshold is physical: points to frame pixels, then pixels to inches.
    const engine::GLView* glView = engine::Director::getInstance()->getOpenGLView();
    const float pixelsPerPoint = glView ? (glView->getScaleX() + glView->getScaleY()) / 2.0f : 1.0f;
    const float dpi = glView ? glView->getDpi() : engine::GLView::kDefaultDpi;
    // At 160 dpi and one pixel per point this takes 7 points. Returning before touchPoint_ changes
    // lets slow, small moves add up until they pass.
    if (std::fabs(distance) * pixelsPerPoint / dpi < kMoveInch) return;
    // The move that starts the drag only marks where it starts.
    moved = engine::Vec2();
  }
  touchPoint_ = point;
  touchMoved_ = true;

  if (getDirection() == Direction::Vertical) moved.x = 0.0f;
  if (getDirection() == Direction::Horizontal) moved.y = 0.0f;
  // Stored after the cross axis is cleared, so the glide keeps to the same direction as the drag.
  scrollDistance_ = moved;
  setContentOffset(position + moved, false);
}

void SmartScrollView::onTouchEnded(const engine::Touch& touch) {
  if (!isVisible() || !findTouch(touch.getId())) return;
  // Both tests count the finger being lifted, so they must run before removeTouch().
  const bool dragMoved = touches_.size() == 1 && touchMoved_;
  const bool pinched = touches_.size() == 2 && !dragging_;
  if (dragMoved || pinched) schedule([this](float dt) { deaccelerateScrolling(dt); }, 0.0f, kGlideKey);
  removeTouch(touch.getId());
  if (touches_.empty()) {
    dragging_ = false;
    touchMoved_ = false;
  }
}

void SmartScrollView::deaccelerateScrolling(float) {
  // A new drag takes over from a glide still running.
  if (dragging_) {
    unschedule(kGlideKey);
    return;
  }
  const engine::Vec2 position = getContentOffset() + scrollDistance_;
  const engine::Vec2 high = isBounceEnabled() ? maxInset_ : maxContainerOffset();
  const engine::Vec2 low = isBounceEnabled() ? minInset_ : minContainerOffset();
  // The factor applies per call, whatever the frame time: a step of 10 becomes 9.5, then 9.025,
  // and drops below 1 after 45 frames.
  scrollDistance_ = scrollDistance_ * kDecelerationPerFrame;
  setContentOffset(position, false);

  const bool resting = std::fabs(scrollDistance_.x) <= kRestDistance && std::fabs(scrollDistance_.y) <= kRestDistance;
  // Reaching a limit on either axis ends the glide on both.
  const bool atLimit = position.y >= high.y || position.y <= low.y || position.x >= high.x || position.x <= low.x;
  if (resting || atLimit) {
    unschedule(kGlideKey);
    relocateContainer(true);
  }
}
