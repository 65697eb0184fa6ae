#pragma once

#include <memory>

#include "engine/action/ActionInterval.h"

namespace engine {

// Scales the target from its scale at the start to the given one, ending on it exactly.
class ScaleTo : public ActionInterval {
 public:
  static std::unique_ptr<ScaleTo> create(float duration, float scale);
  static std::unique_ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
  ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float startX_ = 1.0f;
  float startY_ = 1.0f;
  float endX_;
  float endY_;
};

}  // namespace engine
