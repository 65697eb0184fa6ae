/*
 * Fills the shared sprite-frame cache from the splash's list of sheets.
 */
#include "tests/scenes/SplashSheetsLoaded.h"

#include <gtest/gtest.h>

#include "engine/assets/SpriteFrameCache.h"
#include "frame/SplashSheets.h"

void loadSplashSheets() {
  static bool loaded = false;
  if (loaded) return;
  for (const SplashSheet& sheet : kSplashSheets) {
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.frames))
        << sheet.frames << " did not load; the tests read the assets/ folder of the source tree";
  }
  // A failed assertion returns before this line, so the next call tries again.
  loaded = true;
}
