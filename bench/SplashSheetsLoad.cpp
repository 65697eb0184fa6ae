/*
 * Loads each sheet's texture and then its frames straight into the shared caches, and empties
 * those caches whole afterwards.
 */
#include "bench/SplashSheetsLoad.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "frame/launch/SplashSheets.h"

bool loadSplashSheets(SheetPixels pixels) {
  bool loaded = true;
  for (const SplashSheet& sheet : kSplashSheets) {
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage(sheet.texture);
    loaded = texture && (pixels == SheetPixels::NotRequired || texture->getBackendHandle()) && loaded;
    // `loaded` comes last, so later sheets are still tried after a failure.
    loaded = engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.frames) && loaded;
  }
  return loaded;
}

void forgetSplashSheets() {
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  engine::TextureCache::getInstance()->removeAllTextures();
}
