#pragma once

#include <functional>
#include <vector>

// Calls kept for a later frame, as the phone's Java side reports after the call that caused the report has
// returned. The owner moves the time on once a frame with advance().
class DelayedCalls {
 public:
  using Call = std::function<void()>;

  // Runs on the first advance() that brings at least `seconds` of game time from now (the next one for 0).
  void later(Call call, double seconds = 0.0);
  // Moves the time on by `dt` and runs the calls that are due, in the order they were asked for.
  void advance(double dt);

 private:
  struct Pending {
    double due;
    Call call;
  };

  std::vector<Pending> pending_;
  double clock_ = 0.0;
};
