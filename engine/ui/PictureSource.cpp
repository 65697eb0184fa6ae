/*
 * Puts a named picture on a sprite, as a sprite frame by name or as a frame made around a cached
 * texture.
 */
#include "engine/ui/PictureSource.h"

#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

void showPicture(Sprite& sprite, const std::string& name, TextureKind kind) {
  if (name.empty()) {
    sprite.setSpriteFrame(nullptr);
  } else if (kind == TextureKind::SpriteFrame) {
    sprite.setSpriteFrame(name);
  } else {
    Texture* texture = TextureCache::getInstance()->addImage(name);
    sprite.setSpriteFrame(texture ? SpriteFrame::createWithTexture(name, texture).get() : nullptr);
  }
}

}  // namespace engine
