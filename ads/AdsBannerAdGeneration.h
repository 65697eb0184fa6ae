#pragma once

#include <string>

#include "ads/AdsBanner.h"

// An AdGeneration banner; its creation reaches the device side at once.
class AdsBannerAdGeneration : public AdsBanner {
 public:
  AdsBannerAdGeneration(const int& id, const std::string& spotId, float x, float y, float width, float height,
                        float screenWidth, float screenHeight, float glWidth, float glHeight, bool flag);

  // Shows it on the device side unless this is a temporary show of a banner no screen wants up.
  void show(bool permanent) override;
  // Always reaches the device side, even for a banner already down.
  void hide(bool permanent) override;
};
