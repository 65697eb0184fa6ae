/*
 * Forwards a banner's creation, showing and hiding to the device side through CommonFunction,
 * while the base class keeps what the screens want.
 */
#include "ads/AdsBannerAdGeneration.h"

#include "bridge/CommonFunction.h"

AdsBannerAdGeneration::AdsBannerAdGeneration(const int& id, const std::string& spotId, float x, float y, float width,
                                             float height, float screenWidth, float screenHeight, float glWidth,
                                             float glHeight, bool flag) {
  // The bridge gets this same id at creation and in each later show or hide.
  setId(id);
  CommonFunction::getInstance()->createAdGenerationBanner(id, spotId, x, y, width, height, screenWidth, screenHeight,
                                                          glWidth, glHeight, flag);
}

void AdsBannerAdGeneration::show(bool permanent) {
  AdsBanner::show(permanent);
  // After hide(true), a show(false) stops here.
  if (shouldReachDevice(permanent)) CommonFunction::getInstance()->showAdGenerationBanner(getId());
}

void AdsBannerAdGeneration::hide(bool permanent) {
  AdsBanner::hide(permanent);
  CommonFunction::getInstance()->hideAdGenerationBanner(getId());
}
