#pragma once

#include <string>

#include "engine/action/SpriteFrameTarget.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

// A picture: a sprite frame of a loaded sheet, or a whole picture file. Its content
// size is the frame's untrimmed size. A picture that cannot be found leaves the sprite
// empty (drawing nothing, one log line) rather than failing the screen that asked.
class Sprite : public Node, public SpriteFrameTarget {
 public:
  static RefPtr<Sprite> create();
  // The picture file `file` (PNG or pvr.ccz), through the texture cache.
  static RefPtr<Sprite> create(const std::string& file);
  static RefPtr<Sprite> createWithSpriteFrameName(const std::string& frameName);
  static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
  static RefPtr<Sprite> createWithTexture(Texture* texture);

  Sprite();

  // Shows another frame and takes its size; null empties the sprite.
  void setSpriteFrame(SpriteFrame* frame);
  // The frame of that name from the sprite-frame cache.
  void setSpriteFrame(const std::string& frameName) override;
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  // The frame name or file the sprite was last asked to show, found or not.
  const std::string& getPictureName() const { return pictureName_; }

  // Mirrors the picture inside the sprite's box (children are not mirrored).
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  void draw(Renderer& renderer, const VisitState& self) override;
  std::string getDescription() const override;

 protected:
  // The picture's untrimmed box, which its own content size may have been set smaller than.
  Rect getDrawnRect() const override;

 private:
  RefPtr<SpriteFrame> frame_;
  std::string pictureName_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
