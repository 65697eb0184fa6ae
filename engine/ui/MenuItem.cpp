/*
 * Holds an item's callback with its selected and enabled flags, and runs the callback with the
 * item as sender.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

RefPtr<MenuItem> MenuItem::create(Callback callback) {
  RefPtr<MenuItem> item = createNode<MenuItem>();
  if (item) item->setCallback(std::move(callback));
  return item;
}

bool MenuItem::init() {
  // The anchor is the middle, so an item is placed by its centre.
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  return true;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  Callback callback = callback_;
  callback(this);
}

std::string MenuItem::getDescription() const {
  return Node::getDescription() + (enabled_ ? " enabled" : " not enabled") + (selected_ ? " selected" : "");
}

}  // namespace engine
