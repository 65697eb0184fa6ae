#pragma once

// Told when the player is sent to rate the game (Game::review, or the review prompt's rate choice).
class StoreReviewListener {
 public:
  virtual void onStoreReviewRequested() = 0;

 protected:
  ~StoreReviewListener() = default;
};
