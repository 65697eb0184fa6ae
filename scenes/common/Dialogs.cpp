/*
 * Assembles dialogs from a dimming backdrop, a full-screen item that takes taps and a centred
 * panel, both full-screen parts being scaled by the same helper. The dialog comes back hidden, so
 * the caller adds its parts and then shows it.
 */
#include "scenes/common/Dialogs.h"

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "frame/Game.h"
#include "scenes/common/Buttons.h"
#include "scenes/common/PlacedNodes.h"

namespace {

void stretchOverScreen(engine::Node& node) {
  engine::Size screen = engine::Director::getInstance()->getVisibleSize();
  const engine::Size& size = node.getContentSize();
  // A 10 by 10 picture on a 640 by 1136 screen is scaled by 64 and 113.6. An empty size is left
  // unscaled, which avoids dividing by zero.
  if (size.width > 0 && size.height > 0) node.setScale(screen.width / size.width, screen.height / size.height);
}
}  // namespace

engine::RefPtr<engine::Sprite> makeBackdrop(int opacity) {
  auto backdrop = engine::Sprite::createWithSpriteFrameName("black.png");
  stretchOverScreen(*backdrop);
  backdrop->setPosition(Game::SCREEN_CENTER);
  // Keep the opacity within 0 to 255: the cast wraps, so 256 would become 0.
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
  dialog->addChild(makeBackdrop(), 0);
  dialog->addChild(std::move(tapTaker), 0);
  dialog->addChild(makePicture(panel, Game::SCREEN_CENTER), 1);
  dialog->setVisible(false);
  return dialog;
}
