/*
 * Receives the interstitial events that AdsManager forwards.
 */
#pragma once

// Told what happens to an interstitial.
class AdsInterstitialListener {
 public:
  virtual void onAdsInterstitialReady() = 0;
  virtual void onAdsInterstitialStarted() = 0;
  virtual void onAdsInterstitialReward() = 0;
  virtual void onAdsInterstitialClosed() = 0;
  virtual void onAdsInterstitialFailed() = 0;

 protected:
  // Protected and non-virtual, so nobody can delete a listener through it.
  ~AdsInterstitialListener() = default;
};
