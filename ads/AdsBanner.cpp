/*
 * Records the lasting wish only; temporary calls leave it unchanged.
 */
#include "ads/AdsBanner.h"

void AdsBanner::show(bool permanent) {
  if (permanent) visible = true;
}

void AdsBanner::hide(bool permanent) {
  if (permanent) visible = false;
}
