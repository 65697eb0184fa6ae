/*
 * Follows one finger over the menu's items. onTouchBegan takes a touch that lands on an item,
 * moves pick the item again through itemAt and select, and the lift activates the item found
 * there. trackedTouch_ keeps other fingers out while selectedItem_ holds the highlighted item, and
 * endTouch resets both.
 */
#include "engine/ui/Menu.h"

#include "engine/ui/HitTest.h"

namespace engine {

RefPtr<Menu> Menu::create() { return createNode<Menu>(); }

RefPtr<Menu> Menu::create(std::vector<RefPtr<MenuItem>> items) {
  RefPtr<Menu> menu = create();
  for (RefPtr<MenuItem>& item : items) menu->addChild(std::move(item));
  return menu;
}

bool Menu::init() {
  if (!Layer::init()) return false;
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  setTouchEnabled();
  return true;
}

void Menu::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) endTouch();
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
  const auto& children = getChildren();
  // Goes from the last child to the first, so of two overlapping items the later one wins.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    auto* item = dynamic_cast<MenuItem*>(child->get());
    if (item && item->isVisible() && item->isEnabled() && hitsNode(*item, worldPoint)) return item;
  }
  return nullptr;
}

void Menu::select(MenuItem* item) {
  if (item == selectedItem_.get()) return;
  // selectedItem_ is changed before the items are told, so a call back into the menu from either
  // already sees the new selection.
  RefPtr<MenuItem> previous = std::move(selectedItem_);
  selectedItem_ = RefPtr<MenuItem>(item);
  if (previous) previous->unselected();
  if (item) item->selected();
}

bool Menu::onTouchBegan(const Touch& touch) {
  if (!enabled_ || trackedTouch_ != kNoTouch) return false;
  MenuItem* item = itemAt(touch.getLocation());
  if (!item) return false;
  trackedTouch_ = touch.getId();
  select(item);
  return true;
}

void Menu::onTouchMoved(const Touch& touch) {
  if (touch.getId() != trackedTouch_) return;
  select(itemAt(touch.getLocation()));
}

// The finger may have moved between the last move and the lift, so the item is taken
// from where it was lifted.
void Menu::onTouchEnded(const Touch& touch) {
  if (touch.getId() != trackedTouch_) return;
  select(itemAt(touch.getLocation()));
  // endTouch drops the menu's own reference, so this one keeps the item alive through its
  // callback.
  RefPtr<MenuItem> released = selectedItem_;
  endTouch();
  if (released && enabled_ && released->getParent() == this) released->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
  if (touch.getId() == trackedTouch_) endTouch();
}

void Menu::onExit() {
  Layer::onExit();
  endTouch();
}

void Menu::endTouch() {
  trackedTouch_ = kNoTouch;
  select(nullptr);
}

std::string Menu::getDescription() const { return Layer::getDescription() + (enabled_ ? " enabled" : " not enabled"); }

}  // namespace engine
