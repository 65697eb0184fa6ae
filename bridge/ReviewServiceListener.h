#pragma once

// Events of the game services' store-review prompt: the player chose to rate, or declined.
class ReviewServiceListener {
 public:
  virtual void onReviewRated() = 0;
  virtual void onReviewDeclined() = 0;

 protected:
  ~ReviewServiceListener() = default;
};
