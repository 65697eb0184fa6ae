/*
 * Turns a sprite frame into one textured quad per draw. The create functions start from an empty
 * sprite and, when they have something to show, hand it to setSpriteFrame, where the frame, the
 * picture name and the content size change together. draw() and getDrawnRect() then work from the
 * stored frame, so both must agree on the box the picture fills.
 */
#include "engine/scene/Sprite.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

RefPtr<Sprite> Sprite::create() { return createNode<Sprite>(); }

RefPtr<Sprite> Sprite::create(const std::string& file) {
  RefPtr<Sprite> sprite = create();
  Texture* texture = TextureCache::getInstance()->addImage(file);
  if (texture) sprite->setSpriteFrame(SpriteFrame::createWithTexture(file, texture).get());
  // Set last because setSpriteFrame writes the frame's own name, and is not called at all when the
  // texture is null; the file asked for stays on record either way.
  sprite->pictureName_ = file;
  return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
  RefPtr<Sprite> sprite = create();
  sprite->setSpriteFrame(frameName);
  return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  RefPtr<Sprite> sprite = create();
  sprite->setSpriteFrame(frame);
  return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture) {
  RefPtr<Sprite> sprite = create();
  if (texture) sprite->setSpriteFrame(SpriteFrame::createWithTexture(texture->getPath(), texture).get());
  return sprite;
}

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  frame_ = RefPtr<SpriteFrame>(frame);
  pictureName_ = frame ? frame->getName() : std::string();
  setContentSize(frame ? frame->getOriginalSize() : Size());
  // The drawn rectangle depends on the frame as well as on the content size.
  drawnRectChanged();
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) log("sprite frame %s not found; load its sheet first (SpriteFrameCache)", frameName.c_str());
  setSpriteFrame(frame);
  // A null frame has just cleared the name, so put back the one asked for.
  pictureName_ = frameName;
}

// A frame whose texture could not be loaded still draws, with a null texture: the
// backend shows where the missing picture belongs.
void Sprite::draw(Renderer& renderer, const VisitState& self) {
  if (!frame_) return;
  const Rect& rect = frame_->getRect();
  const Size& original = frame_->getOriginalSize();
  // The trimmed picture sits in the untrimmed box by its offset, mirrored with the sprite.
  float x = (original.width - rect.size.width) / 2.0f + frame_->getOffset().x;
  float y = (original.height - rect.size.height) / 2.0f + frame_->getOffset().y;
  // With an untrimmed width of 100, a trimmed width of 60 and an offset of 5, x is 25; flipped it
  // becomes 100 - 25 - 60 = 15.
  if (flippedX_) x = original.width - x - rect.size.width;
  if (flippedY_) y = original.height - y - rect.size.height;

  QuadCommand command;
  command.texture = frame_->getTexture();
  command.textureRect = frame_->getTextureRegion();
  command.rotated = frame_->isRotated();
  // Sized from the frame, so a different content size does not stretch the picture.
  command.size = rect.size;
  command.transform = self.toWorld * AffineTransform::translation(x, y);
  command.color = Color4B(self.color, self.opacity);
  command.flipX = flippedX_;
  command.flipY = flippedY_;
  renderer.drawQuad(command);
}

Rect Sprite::getDrawnRect() const {
  Rect content = Node::getDrawnRect();
  // Content of 50 by 120 with a frame of 100 by 80 gives 100 by 120.
  return frame_ ? unionOf(content, Rect(Vec2(), frame_->getOriginalSize())) : content;
}

std::string Sprite::getDescription() const { return Node::getDescription() + " picture='" + pictureName_ + "'"; }

}  // namespace engine
