#pragma once

#include <functional>

// The rewarded video the death screen offers now and then, by a stored count of the deaths since the last
// offer: never on the first three, then on the 4th or the 5th with a chance of one in three each, and
// always on the 6th, when a video is ready. A death without one ready starts the count again from 2. A run
// whose earned taru power the video would not raise (nothing or 1 earned) is offered nothing and leaves the
// count as it was.
class VideoOffer {
 public:
  static constexpr char kCountKey[] = "MOVIE_COUNT_KEY";
  static constexpr int kWait = 1;
  static constexpr int kFirst = 3;
  static constexpr int kSpread = 3;
  static constexpr int kLast = 5;
  static constexpr int kNotReadyCount = 2;
  static constexpr double kMultiplier = 1.5;

  // What one death makes of the count.
  struct Decision {
    bool offered;
    int nextCount;
  };

  // What the video makes of a run's earned taru power.
  static int bonusFor(int earned);
  // The rule itself: `draw` gives the shared generator's next value and is taken only once the wait is over
  // and the video has something to multiply.
  static Decision decide(int count, bool videoReady, int earned, const std::function<long()>& draw);
  // At a death: the rule over the stored count with the shared generator; stores the next count and says
  // whether the offer is made.
  static bool decideAtDeath(bool videoReady, int earned);
};
