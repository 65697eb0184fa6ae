/*
 * Makes the pictures and empty groups that screens and dialogs are put together from; a container
 * at the origin lets its children keep the coordinates of its parent.
 */
#include "scenes/common/PlacedNodes.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

engine::RefPtr<engine::Sprite> makePicture(const std::string& frame, const engine::Vec2& position,
                                           const engine::Vec2& anchor) {
  auto picture = engine::Sprite::createWithSpriteFrameName(frame);
  picture->setAnchorPoint(anchor);
  picture->setPosition(position);
  return picture;
}

engine::RefPtr<engine::Node> makeContainer() {
  auto container = engine::Node::create();
  container->setAnchorPoint({0, 0});
  container->setPosition({0, 0});
  return container;
}
