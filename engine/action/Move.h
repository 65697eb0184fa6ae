#pragma once

#include <memory>

#include "engine/action/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the target by a displacement from where it stands at the start.
class MoveBy : public ActionInterval {
 public:
  static std::unique_ptr<MoveBy> create(float duration, const Vec2& delta);
  MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}

  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  void setDelta(const Vec2& delta) { delta_ = delta; }

 private:
  Vec2 start_;
  Vec2 delta_;
};

// Moves the target to a position; the displacement is taken when it starts.
class MoveTo : public MoveBy {
 public:
  static std::unique_ptr<MoveTo> create(float duration, const Vec2& position);
  MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2()), end_(position) {}

  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Vec2 end_;
};

}  // namespace engine
