#include "engine/scene/Layer.h"

#include "engine/director/Director.h"

namespace engine {

RefPtr<Layer> Layer::create() { return createNode<Layer>(); }

bool Layer::init() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

bool Layer::onTouchBegan(const Touch&) { return false; }

void Layer::onTouchMoved(const Touch&) {}

void Layer::onTouchEnded(const Touch&) {}

void Layer::onTouchCancelled(const Touch&) {}

void Layer::setTouchEnabled(bool swallow) {
  setTouchDisabled();
  TouchListener listener;
  listener.swallowTouches = swallow;
  listener.onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
  listener.onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
  listener.onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
  listener.onTouchCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
  touchListener_ = Director::getInstance()->getEventDispatcher()->addTouchListener(std::move(listener), this);
}

void Layer::setTouchDisabled() {
  if (touchListener_ == 0) return;
  Director::getInstance()->getEventDispatcher()->removeTouchListener(touchListener_);
  touchListener_ = 0;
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
