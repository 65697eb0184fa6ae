/*
 * Fills the engine's shared texture and sprite-frame caches from the splash's sheet list, stopping
 * at the first sheet that fails.
 */
#include "tests/kit/SplashSheetsLoaded.h"

#include <gtest/gtest.h>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "frame/launch/SplashSheets.h"

namespace kit {

void loadSplashSheets() {
  static bool loaded = false;
  if (loaded) return;
  for (const SplashSheet& sheet : kSplashSheets) {
    ASSERT_NE(engine::TextureCache::getInstance()->addImage(sheet.texture), nullptr)
        << sheet.texture << " did not load; the tests read the assets/ folder of the source tree";
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.frames))
        << sheet.frames << " did not load; the tests read the assets/ folder of the source tree";
  }
  // Reached only when every sheet loaded: a failed ASSERT returns early, so the next call tries
  // again.
  loaded = true;
}

}  // namespace kit
