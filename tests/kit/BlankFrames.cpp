/*
 * Fills the shared sprite-frame cache with frames that have a null texture, and empties the whole
 * cache on destruction, whoever added the frames.
 */
#include "tests/kit/BlankFrames.h"

#include "engine/assets/SpriteFrameCache.h"

namespace kit {

BlankFrames::BlankFrames(std::initializer_list<std::pair<std::string, engine::Size>> frames) {
  for (const auto& [name, size] : frames) add(name, size);
}

BlankFrames::~BlankFrames() { engine::SpriteFrameCache::getInstance()->removeSpriteFrames(); }

void BlankFrames::add(const std::string& name, const engine::Size& size) {
  // The same size serves as the rectangle's and as the last field.
  engine::SpriteSheetFrame frame{name, engine::Rect(engine::Vec2(), size), false, engine::Vec2(), size};
  engine::SpriteFrameCache::getInstance()->addSpriteFrame(engine::makeRef<engine::SpriteFrame>(frame, nullptr), name);
}

}  // namespace kit
