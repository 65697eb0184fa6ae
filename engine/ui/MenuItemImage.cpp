/*
 * Builds menu items from picture names. Each setter turns its name into a sprite through picture
 * and hands it to the matching image setter of MenuItemSprite, which decides what is shown.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/scene/Sprite.h"

namespace engine {

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected, TextureKind kind,
                                            Callback callback) {
  return create(normal, selected, std::string(), kind, std::move(callback));
}

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                            const std::string& disabled, TextureKind kind, Callback callback) {
  RefPtr<MenuItemImage> item = createNode<MenuItemImage>();
  item->setCallback(std::move(callback));
  item->setNormalPicture(normal, kind);
  item->setSelectedPicture(selected, kind);
  item->setDisabledPicture(disabled, kind);
  return item;
}

RefPtr<Node> MenuItemImage::picture(const std::string& name, TextureKind kind) {
  // A null node leaves the role unfilled, so an item without a selected or disabled name falls
  // back to its normal picture.
  if (name.empty()) return nullptr;
  RefPtr<Sprite> sprite = Sprite::create();
  // A picture that cannot be found still yields a sprite, an empty one, so its role counts as
  // filled and does not fall back.
  showPicture(*sprite, name, kind);
  return sprite;
}

void MenuItemImage::setNormalPicture(const std::string& name, TextureKind kind) { setNormalImage(picture(name, kind)); }

void MenuItemImage::setSelectedPicture(const std::string& name, TextureKind kind) {
  setSelectedImage(picture(name, kind));
}

void MenuItemImage::setDisabledPicture(const std::string& name, TextureKind kind) {
  setDisabledImage(picture(name, kind));
}

std::string MenuItemImage::getDescription() const {
  // The shown node may be null, or some other kind set through the base class; both give an empty
  // name.
  auto* shown = dynamic_cast<const Sprite*>(getShownImage());
  return MenuItemSprite::getDescription() + " picture='" + (shown ? shown->getPictureName() : std::string()) + "'";
}

}  // namespace engine
