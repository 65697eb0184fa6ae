#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollView.h"

// A scroll view for a container scaled about its centre: it drags in both directions by default, resists
// at 0.35 past its limits, ignores a first move shorter than a sixteenth of an inch or so, glides on after
// release slowing by 5 % a frame, and zooms with two fingers between 0.5 and 1.5.
class SmartScrollView : public engine::ScrollView {
 public:
  static constexpr float kOutsideDragFactor = 0.35f;
  // Inches a first move must cover before the drag starts.
  static constexpr float kMoveInch = 0.04375f;
  static constexpr float kDecelerationPerFrame = 0.95f;
  // Below this many points a frame, in both directions, the glide ends.
  static constexpr float kRestDistance = 1.0f;
  static constexpr float kMinZoom = 0.5f;
  static constexpr float kMaxZoom = 1.5f;

  // A view of 200 × 200 with a container of its own making.
  static engine::RefPtr<SmartScrollView> create();
  // A null container: one of the view's own making, a layer placed by its bottom-left corner.
  static engine::RefPtr<SmartScrollView> create(const engine::Size& viewSize,
                                                engine::RefPtr<engine::Node> container = nullptr);

  bool initWithViewSize(const engine::Size& viewSize, engine::RefPtr<engine::Node> container) override;

  engine::Vec2 maxContainerOffset() const override;
  engine::Vec2 minContainerOffset() const override;

  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

  // One frame of the glide after a release.
  void deaccelerateScrolling(float dt);

 private:
  static constexpr const char* kGlideKey = "SmartScrollView.deaccelerateScrolling";

  void drag(const engine::Touch& touch);
};
