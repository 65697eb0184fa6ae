#include "frame/launch/SplashScene.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/assets/SheetLoader.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/Game.h"
#include "frame/launch/SplashSheets.h"
#include "scenes/home/HomeScene.h"
#include "services/NotificationManager.h"

namespace {
constexpr char kLoadSchedule[] = "loadSheets";
// Every frame.
constexpr float kEveryFrame = 0.0f;
constexpr std::chrono::milliseconds kLoadWait{1};
}  // namespace

engine::RefPtr<engine::Scene> SplashScene::scene() {
  engine::RefPtr<engine::Scene> scene = engine::Scene::create();
  scene->addChild(engine::createNode<SplashScene>());
  return scene;
}

void SplashScene::preloadSheets() {
  engine::TextureCache* textures = engine::TextureCache::getInstance();
  for (const SplashSheet& sheet : kSplashSheets) {
    if (sheet.decodedOnFirstUse) {
      textures->addImageDecodedOnFirstUse(sheet.texture);
    } else {
      textures->addImage(sheet.texture);
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.frames);
  }
}

void SplashScene::gotoTitle() {
  engine::Director::getInstance()->replaceScene(HomeScene::scene(), engine::TransitionFade::create(kFadeSeconds));
}

SplashScene::SplashScene() = default;
SplashScene::~SplashScene() = default;

bool SplashScene::init() {
  if (!Layer::init()) return false;
  NotificationManager::getInstance()->grantPermission();
  std::vector<engine::SheetLoader::Sheet> sheets;
  for (const SplashSheet& sheet : kSplashSheets)
    sheets.push_back({sheet.texture, sheet.frames, sheet.decodedOnFirstUse});
  loader_ = std::make_unique<engine::SheetLoader>(std::move(sheets));
  auto* picture = addChild(engine::Sprite::create(kPicture));
  picture->setPosition(Game::SCREEN_CENTER);
  return true;
}

void SplashScene::onEnter() {
  Layer::onEnter();
  // One finished sheet a frame goes into the caches, so no frame of the splash waits for more.
  schedule([this](float) { loader_->step(); }, kEveryFrame, kLoadSchedule);
  runAction(
      engine::Sequence::create(engine::DelayTime::create(kShowSeconds), engine::CallFunc::create([this] { leave(); })));
}

void SplashScene::onExit() {
  Layer::onExit();
  Game::getInstance()->createCrossPromotionAd();
}

void SplashScene::leave() {
  unschedule(kLoadSchedule);
  // The home screen needs every sheet. Should some still be loading, this frame waits for them, so the fade
  // comes at 3 s of game time on any machine and a scripted run goes the same way everywhere.
  while (!loader_->isDone()) {
    loader_->step();
    if (!loader_->isDone()) std::this_thread::sleep_for(kLoadWait);
  }
  gotoTitle();
}
