#include "scenes/GameSceneParts.h"

#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/Game.h"
#include "scenes/PlacedNodes.h"
#include "services/AssetFiles.h"
#include "services/AudioManager.h"

namespace {
constexpr int kDialogBackdropOpacity = 200;

void stretchOverScreen(engine::Node& node) {
  engine::Size screen = engine::Director::getInstance()->getVisibleSize();
  const engine::Size& size = node.getContentSize();
  if (size.width > 0 && size.height > 0) node.setScale(screen.width / size.width, screen.height / size.height);
}
}  // namespace

engine::RefPtr<engine::MenuItemImage> makeGameButton(const std::string& name, const std::string& off,
                                                     const std::string& on, const engine::Vec2& position,
                                                     std::function<void()> action) {
  auto button = engine::MenuItemImage::create(off, on, engine::TextureKind::SpriteFrame,
                                              [action = std::move(action)](engine::MenuItem*) { action(); });
  button->setName(name);
  button->setPosition(position);
  return button;
}

engine::RefPtr<engine::Menu> makeGameMenu(std::vector<engine::RefPtr<engine::MenuItem>> items) {
  auto menu = engine::Menu::create(std::move(items));
  menu->setPosition(engine::Vec2());
  return menu;
}

engine::RefPtr<engine::Sprite> makeBackdrop(int opacity) {
  auto backdrop = engine::Sprite::createWithSpriteFrameName("black.png");
  stretchOverScreen(*backdrop);
  backdrop->setPosition(Game::SCREEN_CENTER);
  backdrop->setOpacity(static_cast<std::uint8_t>(opacity));
  return backdrop;
}

engine::RefPtr<engine::Menu> makeTapSwallower() {
  auto item = engine::MenuItemImage::create("none.png", "none.png", engine::TextureKind::SpriteFrame, nullptr);
  item->setAnchorPoint(engine::Vec2());
  item->setPosition(engine::Director::getInstance()->getVisibleOrigin());
  stretchOverScreen(*item);
  return makeGameMenu({item});
}

engine::RefPtr<engine::Node> makeDialog(const std::string& name, const std::string& panel,
                                        engine::RefPtr<engine::Node> tapTaker) {
  auto dialog = makeContainer();
  dialog->setName(name);
  dialog->addChild(makeBackdrop(kDialogBackdropOpacity), 0);
  dialog->addChild(std::move(tapTaker), 0);
  dialog->addChild(makePicture(panel, Game::SCREEN_CENTER), 1);
  dialog->setVisible(false);
  return dialog;
}

void showMenu(engine::Menu* menu, bool shown) {
  menu->setVisible(shown);
  menu->setEnabled(shown);
}

void fadeToScene(engine::RefPtr<engine::Scene> next) {
  engine::Director::getInstance()->replaceScene(std::move(next), engine::TransitionFade::create(kSceneChangeSeconds));
}

bool switchSound(const char* music) {
  AudioManager* audio = AudioManager::getInstance();
  // Switching off stops the music and every effect playing.
  if (audio->getAudio()) {
    audio->setAudio(false);
    return false;
  }
  audio->setAudio(true);
  audio->playSfx(kButtonSound);
  audio->playBgm(music);
  return true;
}

const char* soundSwitchPicture(bool on) { return on ? "btn_header_sound_on.png" : "btn_header_sound_off.png"; }
