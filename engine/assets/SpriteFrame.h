#pragma once

#include <string>

#include "engine/assets/SpriteSheet.h"
#include "engine/assets/Texture.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

// A named picture inside a texture: what a sprite shows. Its geometry is known even
// when the texture could not be loaded, so layouts come out right without pixels.
class SpriteFrame : public Ref {
 public:
  SpriteFrame(SpriteSheetFrame description, RefPtr<Texture> texture);
  // The whole texture as one untrimmed frame named `name`.
  static RefPtr<SpriteFrame> createWithTexture(const std::string& name, Texture* texture);

  const std::string& getName() const { return description_.name; }
  // Null when the frame's texture could not be loaded.
  Texture* getTexture() const { return texture_.get(); }
  // The trimmed picture: origin at its top-left corner in the texture, size as drawn.
  const Rect& getRect() const { return description_.rect; }
  bool isRotated() const { return description_.rotated; }
  const Vec2& getOffset() const { return description_.offset; }
  const Size& getOriginalSize() const { return description_.originalSize; }
  // The texture pixels the frame covers: its rectangle, turned when stored rotated.
  Rect getTextureRegion() const;

 private:
  SpriteSheetFrame description_;
  RefPtr<Texture> texture_;
};

}  // namespace engine
