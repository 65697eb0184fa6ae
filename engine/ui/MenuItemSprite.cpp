/*
 * Keeps up to three child nodes, one for each role, and makes visible the one that fits the item's
 * state. The image setters go through replaceImage, which attaches the new node and detaches an
 * old one that no role uses. Changes of image, selection or enabled flag then end in
 * updateShownImage.
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/base/Log.h"

namespace engine {

RefPtr<MenuItemSprite> MenuItemSprite::create(RefPtr<Node> normal, RefPtr<Node> selected, Callback callback) {
  return create(std::move(normal), std::move(selected), nullptr, std::move(callback));
}

RefPtr<MenuItemSprite> MenuItemSprite::create(RefPtr<Node> normal, RefPtr<Node> selected, RefPtr<Node> disabled,
                                              Callback callback) {
  RefPtr<MenuItemSprite> item = createNode<MenuItemSprite>();
  item->setCallback(std::move(callback));
  item->setNormalImage(std::move(normal));
  item->setSelectedImage(std::move(selected));
  item->setDisabledImage(std::move(disabled));
  return item;
}

void MenuItemSprite::replaceImage(Node*& slot, RefPtr<Node> image) {
  if (image && image->getParent() && image->getParent() != this) {
    log("MenuItemSprite: picture '%s' already has a parent; give the item a node of its own", image->getName().c_str());
    return;
  }
  Node* old = slot;
  slot = image.get();
  // A node that is already a child serves another role too, so it is not added a second time.
  if (slot && !slot->getParent()) {
    slot->setAnchorPoint(Vec2());
    slot->setPosition(Vec2());
    addChild(std::move(image));
  }
  // The slot already holds the new node here, so the test asks whether another role still needs
  // the old one. With one node as both normal and selected, replacing the selected picture keeps
  // it attached.
  if (old && old != normal_ && old != selected_ && old != disabled_) removeChild(old);
}

void MenuItemSprite::setNormalImage(RefPtr<Node> image) {
  replaceImage(normal_, std::move(image));
  // The touch area follows the normal picture alone; a larger selected picture does not widen it.
  setContentSize(normal_ ? normal_->getContentSize() : Size());
  updateShownImage();
}

void MenuItemSprite::setSelectedImage(RefPtr<Node> image) {
  replaceImage(selected_, std::move(image));
  updateShownImage();
}

void MenuItemSprite::setDisabledImage(RefPtr<Node> image) {
  replaceImage(disabled_, std::move(image));
  updateShownImage();
}

Node* MenuItemSprite::getShownImage() const {
  // Disabled is asked first, so an item both disabled and selected shows its disabled look.
  if (!isEnabled()) return disabled_ ? disabled_ : normal_;
  if (isSelected()) return selected_ ? selected_ : normal_;
  return normal_;
}

void MenuItemSprite::updateShownImage() {
  Node* shown = getShownImage();
  for (Node* image : {normal_, selected_, disabled_}) {
    if (image) image->setVisible(image == shown);
  }
}

void MenuItemSprite::selected() {
  // The base call comes first because updateShownImage reads the flag it sets.
  MenuItem::selected();
  updateShownImage();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateShownImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateShownImage();
}

}  // namespace engine
