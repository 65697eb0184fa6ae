#pragma once

// Told what happens to the rewarded video; the game and record screens implement it. A failed video
// arrives as closed.
class AdsVideoListener {
 public:
  virtual void onAdsVideoReady() = 0;
  virtual void onAdsVideoStarted() = 0;
  virtual void onAdsVideoReward() = 0;
  virtual void onAdsVideoClosed() = 0;

 protected:
  ~AdsVideoListener() = default;
};
