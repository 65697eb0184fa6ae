/*
 * A touchable widget that stacks three sprites, for the normal, pressed and disabled states, and
 * shows one at a time. Loading a picture, resizing and each press-state change all run showState,
 * which picks the visible sprite and centres all three. The press-state hooks then set the scale,
 * so a press can zoom and a release shrinks back. The sprites have to be added by init before any
 * of this, since these paths dereference them.
 */
#include "engine/ui/Button.h"

#include "engine/action/ScaleTo.h"
#include "engine/scene/Sprite.h"

namespace engine {

RefPtr<Button> Button::create() { return createNode<Button>(); }

RefPtr<Button> Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                              TextureKind kind) {
  RefPtr<Button> button = create();
  if (button) button->loadTextures(normal, pressed, disabled, kind);
  return button;
}

bool Button::init() {
  if (!Widget::init()) return false;
  normalPicture_ = addPicture();
  pressedPicture_ = addPicture();
  disabledPicture_ = addPicture();
  setTouchEnabled(true);
  showState();
  return true;
}

void Button::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  showState();
}

Sprite* Button::addPicture() {
  RefPtr<Sprite> picture = Sprite::create();
  Sprite* added = picture.get();
  // The plain pointer, taken before the move, stays valid as long as the picture remains a child.
  addChild(std::move(picture), kPictureZOrder);
  return added;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureKind kind) {
  loadTextureNormal(normal, kind);
  loadTexturePressed(pressed, kind);
  loadTextureDisabled(disabled, kind);
}

void Button::loadTextureNormal(const std::string& name, TextureKind kind) {
  showPicture(*normalPicture_, name, kind);
  // The normal picture sets the button's size, replacing any set before; this call also runs
  // showState.
  setContentSize(normalPicture_->getContentSize());
}

void Button::loadTexturePressed(const std::string& name, TextureKind kind) {
  showPicture(*pressedPicture_, name, kind);
  showState();
}

void Button::loadTextureDisabled(const std::string& name, TextureKind kind) {
  showPicture(*disabledPicture_, name, kind);
  showState();
}

// The frame decides, not the name, because a sprite keeps the name of a picture that was not
// found.
bool Button::hasPicture(const Sprite* picture) const { return picture->getSpriteFrame() != nullptr; }

Sprite* Button::getShownPicture() const {
  switch (getPressState()) {
    case PressState::Pressed:
      return hasPicture(pressedPicture_) ? pressedPicture_ : normalPicture_;
    case PressState::Disabled:
      return hasPicture(disabledPicture_) ? disabledPicture_ : normalPicture_;
    case PressState::Normal:
      break;
  }
  return normalPicture_;
}

// Every picture sits centred on the button, so a zoom grows it about the middle.
void Button::showState() {
  Sprite* shown = getShownPicture();
  Vec2 middle = getContentSize().toVec2() / 2.0f;
  for (Sprite* picture : {normalPicture_, pressedPicture_, disabledPicture_}) {
    picture->setPosition(middle);
    picture->setVisible(picture == shown);
  }
}

void Button::zoomPicture(Sprite* picture, float scale, bool animated) {
  // An earlier zoom still running would keep changing the scale against the new one.
  picture->stopActionByTag(kZoomActionTag);
  if (!animated) {
    picture->setScale(scale);
    return;
  }
  Action* zoom = picture->runAction(ScaleTo::create(kZoomSeconds, scale));
  if (zoom) zoom->setTag(kZoomActionTag);
}

void Button::onPressStateChangedToNormal() {
  showState();
  for (Sprite* picture : {normalPicture_, pressedPicture_, disabledPicture_}) {
    // Hidden pictures are included, as the pressed one is already hidden by now and may still be
    // enlarged.
    zoomPicture(picture, 1.0f, picture->getScaleX() != 1.0f || picture->getScaleY() != 1.0f);
  }
}

void Button::onPressStateChangedToPressed() {
  showState();
  Sprite* shown = getShownPicture();
  // A normal picture standing in for a missing pressed one zooms regardless, or the press would
  // not show. A zoomScale_ of 0.1 gives a scale of 1.1.
  bool zooms = pressedActionEnabled_ || shown == normalPicture_;
  zoomPicture(shown, zooms ? 1.0f + zoomScale_ : 1.0f, zooms);
}

void Button::onPressStateChangedToDisabled() {
  showState();
  for (Sprite* picture : {normalPicture_, pressedPicture_, disabledPicture_}) zoomPicture(picture, 1.0f, false);
}

std::string Button::getDescription() const {
  return Widget::getDescription() + " picture='" + getShownPicture()->getPictureName() + "'";
}

}  // namespace engine
