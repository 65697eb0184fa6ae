/*
 * Gives a node the window's size and wires the touch and key handlers to the director's event
 * dispatcher. A listener id of 0 means that none is registered, which keeps repeated calls from
 * binding twice.
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"

namespace engine {

RefPtr<Layer> Layer::create() { return createNode<Layer>(); }

bool Layer::init() {
  // The anchor then no longer shifts the layer, so its position is its bottom-left corner.
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

// Claims nothing unless a subclass overrides it.
bool Layer::onTouchBegan(const Touch&) { return false; }

void Layer::onTouchMoved(const Touch&) {}

void Layer::onTouchEnded(const Touch&) {}

void Layer::onTouchCancelled(const Touch&) {}

void Layer::setTouchEnabled() {
  if (touchListener_ != 0) return;
  touchListener_ = Director::getInstance()->getEventDispatcher()->addTouchListener(touchListenerFor(this, true), this);
}

void Layer::setKeyboardEnabled(bool enabled) {
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  if (enabled && keyListener_ == 0) {
    keyListener_ = dispatcher->addKeyListener([this](KeyCode key) { onKeyReleased(key); }, this);
  } else if (!enabled && keyListener_ != 0) {
    dispatcher->removeKeyListener(keyListener_);
    keyListener_ = 0;
  }
}

void Layer::onKeyReleased(KeyCode) {}

}  // namespace engine
