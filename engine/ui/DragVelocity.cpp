/*
 * Turns the recent moves of a drag into a speed: addMove queues each move with its frame, and
 * velocity divides the sum of those still in the window by the time they span.
 */
#include "engine/ui/DragVelocity.h"

#include <algorithm>

namespace engine {

void DragVelocity::addMove(const Vec2& delta, std::uint64_t frame) {
  moves_.push_back({delta, frame});
  while (moves_.front().frame + kWindowFrames < frame) moves_.pop_front();
}

Vec2 DragVelocity::velocity(std::uint64_t frame, double frameSeconds) const {
  Vec2 travelled;
  std::uint64_t first = frame;
  for (const Move& move : moves_) {
    // addMove trims the queue only when a new move comes, so after a rest stale moves are still
    // here.
    if (move.frame + kWindowFrames < frame) continue;
    travelled += move.delta;
    first = std::min(first, move.frame);
  }
  // Moves within the release's own frame still took a frame.
  double seconds = static_cast<double>(std::max<std::uint64_t>(frame - first, 1)) * frameSeconds;
  if (seconds <= 0.0) return {};
  return travelled / static_cast<float>(seconds);
}

}  // namespace engine
