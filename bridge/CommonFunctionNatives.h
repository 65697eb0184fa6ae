#pragma once

#include <jni.h>

namespace bridge {

// Register the Java class's native methods through the calling thread's environment: the one
// "onCommonCallback", the five "onAdsInterstitial..." and the five "onAdsVideo..." natives. Each
// native hands its event to CommonFunction::getInstance(). Without a VM or the class nothing happens.
void registerCommonNative();
void registerInterstitialNatives();
void registerVideoNatives();

}  // namespace bridge
