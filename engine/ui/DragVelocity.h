#pragma once

#include <cstdint>
#include <deque>

#include "engine/base/Vec2.h"

namespace engine {

// The speed of a drag at its release: the moves of the last few frames over the
// frames they took, so a finger that stopped before lifting throws nothing.
class DragVelocity {
 public:
  // How far back a release looks, in frames (0.1 s at 60 frames a second).
  static constexpr std::uint64_t kWindowFrames = 6;

  void addMove(const Vec2& delta, std::uint64_t frame);
  // Points per second at `frame`, each frame lasting `frameSeconds`.
  Vec2 velocity(std::uint64_t frame, double frameSeconds) const;
  void clear() { moves_.clear(); }

 private:
  struct Move {
    Vec2 delta;
    std::uint64_t frame;
  };

  std::deque<Move> moves_;
};

}  // namespace engine
