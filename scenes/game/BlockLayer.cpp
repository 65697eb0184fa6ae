/*
 * Claims each touch by returning true from onTouchBegan and then ignores it; create() turns touch
 * on before returning the layer.
 */
#include "scenes/game/BlockLayer.h"

engine::RefPtr<BlockLayer> BlockLayer::create() {
  auto layer = engine::createNode<BlockLayer>();
  layer->setTouchEvent();
  return layer;
}

bool BlockLayer::onTouchBegan(const engine::Touch&) { return true; }

void BlockLayer::onTouchMoved(const engine::Touch&) {}

void BlockLayer::onTouchEnded(const engine::Touch&) {}

void BlockLayer::setTouchEvent() { setTouchEnabled(); }
