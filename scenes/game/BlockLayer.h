#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

// A layer that claims and swallows every touch, so whatever is added to it is modal: no touch reaches the
// nodes drawn below it. The game screen's review dialog is built on one.
class BlockLayer : public engine::Layer {
 public:
  // Made, initialised and bound to touch (setTouchEvent).
  static engine::RefPtr<BlockLayer> create();

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

  // One touch listener with swallowing on, at the layer's scene-graph priority.
  void setTouchEvent();
};
