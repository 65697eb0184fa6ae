#pragma once

// Told how an open click ad ended: its page reached the advertiser ("_OK") or gave up ("_NG").
class AdsClickListener {
 public:
  virtual void onAdsClickOK() = 0;
  virtual void onAdsClickNG() = 0;

 protected:
  ~AdsClickListener() = default;
};
