/*
 * Builds the frame of the more-apps screen and borrows the ads manager's web view while the screen
 * is on display. The background, header and back button are laid out once in init, whereas the
 * page is attached on entering and detached on leaving. The view belongs to the manager, so it
 * outlives this scene. The back button and the back key both leave through closeBtnCallback, which
 * pops the scene.
 */
#include "ads/MoreAppScene.h"

#include "ads/AdsManager.h"
#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/NamedTap.h"
#include "services/AssetFiles.h"
#include "services/AudioManager.h"
#include "services/ScreenMetrics.h"

namespace {
constexpr char kHeaderPicture[] = "Ads/obj_header.png";
constexpr char kBackPicture[] = "Ads/btn_back_off.png";
}  // namespace

engine::RefPtr<engine::Scene> MoreAppScene::scene() {
  auto scene = engine::Scene::create();
  scene->addChild(create());
  return scene;
}

engine::RefPtr<MoreAppScene> MoreAppScene::create() { return engine::createNode<MoreAppScene>(); }

bool MoreAppScene::init() {
  if (!Scene::init()) return false;
  const engine::Size screen = screenMetrics().size;
  addChild(engine::LayerColor::create({255, 255, 255, 255}, screen.width, screen.height), 0);

  // The page is attached at z-order 10000, above the header and the button; they stay visible only
  // because the page ends 50 units below the top edge.
  auto* header = addChild(engine::Sprite::create(kHeaderPicture), kHeaderZOrder);
  header->setAnchorPoint({0.5f, 1.0f});
  header->setPosition(screenMetrics().center.x, screen.height);

  auto* back = addChild(engine::Button::create(kBackPicture, "", "", engine::TextureKind::File), kBackZOrder);
  back->setName("moreApps.back");
  back->setAnchorPoint({1.0f, 1.0f});
  back->setPosition(screen.width - kBackInset, screen.height - kBackInset);
  back->setClickEventListener([this](engine::Widget* sender) { closeBtnCallback(sender); });

  // The back key goes home as the back button does.
  engine::Director::getInstance()->getEventDispatcher()->addKeyListener(
      [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) engine::tapShownNamed(*this, {"moreApps.back"});
      },
      this);
  scheduleUpdate();
  return true;
}

void MoreAppScene::onEnter() {
  Scene::onEnter();
  AdsManager::getInstance()->showMoreApp(this);
}

void MoreAppScene::onExitTransitionDidStart() {
  // Taken off as the exit begins, before the base class goes on, so the manager's view is not left
  // attached to a departing scene.
  AdsManager::getInstance()->hideMoreApp();
  Scene::onExitTransitionDidStart();
}

void MoreAppScene::update(float) {}

void MoreAppScene::closeBtnCallback(engine::Widget* sender) {
  // Disabled before the pop, since a second tap could pop the scene underneath as well.
  sender->setEnabled(false);
  AudioManager::getInstance()->playSfx(kButtonSound);
  engine::Director::getInstance()->popScene();
}
