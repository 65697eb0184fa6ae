#include "platform/desktop/DelayedCalls.h"

#include <utility>

#include "engine/base/FrameTiming.h"

void DelayedCalls::later(Call call, double seconds) { pending_.push_back({clock_ + seconds, std::move(call)}); }

void DelayedCalls::advance(double dt) {
  clock_ += dt;
  // Taken out first: a call may ask for more, which then wait for a later frame.
  std::vector<Pending> due;
  std::vector<Pending> waiting;
  for (Pending& pending : pending_)
    (engine::hasReached(clock_, pending.due) ? due : waiting).push_back(std::move(pending));
  pending_.swap(waiting);
  for (const Pending& pending : due) pending.call();
}
