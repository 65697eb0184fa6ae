/*
 * Does for AdMob what the base class leaves open: passes the banner's creation, showing and hiding
 * to CommonFunction.
 */
#include "ads/AdsBannerAdmob.h"

#include "bridge/CommonFunction.h"

AdsBannerAdmob::AdsBannerAdmob(int id, const std::string& unitId, float x, float y, float width, float height,
                               float screenWidth, float screenHeight, float glWidth, float glHeight, bool flag) {
  // show and hide name the banner to the bridge by this id.
  setId(id);
  CommonFunction::getInstance()->createAdmobBanner(id, unitId, x, y, width, height, screenWidth, screenHeight, glWidth,
                                                   glHeight, flag);
}

void AdsBannerAdmob::show(bool permanent) {
  AdsBanner::show(permanent);
  if (shouldReachDevice(permanent)) CommonFunction::getInstance()->showAdmobBanner(getId());
}

void AdsBannerAdmob::hide(bool permanent) {
  // A temporary hide leaves the wish set, so show(false) can undo it.
  AdsBanner::hide(permanent);
  CommonFunction::getInstance()->hideAdmobBanner(getId());
}
