#pragma once

namespace engine {

// Frame times are floats that add up to a span only roughly (120 × 1/60 is not 2.0
// exactly), so a timed span counts as over when its elapsed time is within this of
// its length. A frame is 16 ms; this is far below it, so no span ends a frame early.
inline constexpr double kTimeEpsilon = 1e-4;

inline bool hasReached(double elapsed, double span) { return elapsed >= span - kTimeEpsilon; }

}  // namespace engine
