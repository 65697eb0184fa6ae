/*
 * Puts four blinking arrows on a list's parent layer and switches them as the list scrolls. follow
 * finds them by tag through the view's parent, so add must have been given that same layer.
 */
#include "scenes/record/ScrollArrows.h"

#include <cmath>

#include "engine/action/Animate.h"
#include "engine/action/RepeatForever.h"
#include "engine/scene/Sprite.h"

namespace scroll_arrows {
namespace {

void addArrow(engine::Node& layer, int tag, const engine::Vec2& anchor, const engine::Vec2& position, bool pointsDown,
              bool shown) {
  auto arrow = engine::Sprite::createWithSpriteFrameName("arrow_01.png");
  arrow->setAnchorPoint(anchor);
  arrow->setPosition(position);
  arrow->setFlippedY(pointsDown);
  arrow->setVisible(shown);
  arrow->runAction(
      engine::RepeatForever::create(engine::Animate::create({"arrow_01.png", "arrow_02.png"}, kSecondsPerFrame)));
  layer.addChild(arrow, 0, tag);
}

void show(engine::Node* parent, int tag, bool shown) {
  // A parent without an arrow of this tag is passed over.
  if (engine::Node* arrow = parent->getChildByTag(tag)) arrow->setVisible(shown);
}

}  // namespace

void add(engine::Node& layer, float topY, bool moreBelow) {
  float width = layer.getContentSize().width;
  addArrow(layer, kTopLeftTag, {0, 1}, {0, topY}, false, false);
  addArrow(layer, kTopRightTag, {1, 1}, {width, topY}, false, false);
  addArrow(layer, kBottomLeftTag, {0, 0}, {0, 0}, true, moreBelow);
  addArrow(layer, kBottomRightTag, {1, 0}, {width, 0}, true, moreBelow);
}

void follow(engine::ScrollView* view, engine::ScrollView::EventType type) {
  float viewHeight = view->getViewSize().height;
  float innerHeight = view->getInnerContainerSize().height;
  // With a view 500 high, content of 400 or less returns here.
  if (innerHeight <= viewHeight - kStillMargin) return;
  if (type != engine::ScrollView::EventType::ContainerMoved || !view->getParent()) return;
  // Rounding keeps a tiny offset such as -0.4 from counting as scrolled.
  float y = std::round(view->getInnerContainer()->getPositionY());
  engine::Node* parent = view->getParent();
  // The container's y runs from viewHeight - innerHeight at the top of the list to 0 at its end. A
  // view of 500 over content of 800 starts at -300, where only the bottom arrows show.
  show(parent, kBottomLeftTag, y < 0);
  show(parent, kBottomRightTag, y < 0);
  show(parent, kTopLeftTag, y > viewHeight - innerHeight);
  show(parent, kTopRightTag, y > viewHeight - innerHeight);
}

}  // namespace scroll_arrows
