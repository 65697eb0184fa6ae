/*
 * Starts the gallery in place of the game: the view and its design resolution first, then the
 * sprite sheets, then the scene that shows their frames. The order matters because the scene lays
 * itself out and reads the sprite-frame cache as it is created. Going to the background and coming
 * back stop and resume the same three things: animation, music and effects.
 */
#include "platform/desktop/GalleryDelegate.h"

#include <string>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "frame/SplashSheets.h"
#include "platform/desktop/GalleryScene.h"

namespace {
constexpr float kDesignWidth = 640.0f;
constexpr float kDesignHeight = 960.0f;
// Frames squarer than 2:3 keep the design height; taller ones its width.
constexpr float kFixedWidthFromRatio = 1.5f;
constexpr double kFrameInterval = 1.0 / 60.0;
}  // namespace

bool GalleryDelegate::applicationDidFinishLaunching() {
  engine::Director* director = engine::Director::getInstance();
  // A view that is already set is kept; one is created only when there is none.
  if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create("mirelo4"));
  engine::GLView* view = director->getOpenGLView();
  engine::Size frame = view->getFrameSize();
  // A 768 x 1024 window has ratio 1.33 and fixes the height; 640 x 960 is exactly 1.5, not below
  // it, and fixes the width.
  view->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                frame.height / frame.width < kFixedWidthFromRatio
                                    ? engine::ResolutionPolicy::FixedHeight
                                    : engine::ResolutionPolicy::FixedWidth);
  director->setAnimationInterval(kFrameInterval);
  engine::FileUtils::getInstance()->addSearchPath("artworks");

  std::vector<std::string> frameFiles;
  for (const SplashSheet& sheet : kSplashSheets) {
    engine::TextureCache::getInstance()->addImage(sheet.texture);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.frames);
    // The same string that filled the cache is passed on, since the scene looks up a sheet's
    // frames by it.
    frameFiles.push_back(sheet.frames);
  }
  // Turns the count from 1 into an index from 0. A page out of range is wrapped by the scene, so 0
  // opens the last page.
  director->runWithScene(GalleryScene::scene(frameFiles, firstPage_ - 1));
  return true;
}

void GalleryDelegate::applicationDidEnterBackground() {
  engine::Director::getInstance()->stopAnimation();
  engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
  audio->pauseBackgroundMusic();
  audio->pauseAllEffects();
}

void GalleryDelegate::applicationWillEnterForeground() {
  engine::Director::getInstance()->startAnimation();
  engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
  audio->resumeBackgroundMusic();
  audio->resumeAllEffects();
}
