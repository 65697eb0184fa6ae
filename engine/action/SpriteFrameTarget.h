#pragma once

#include <string>

namespace engine {

// A node that can show a named sprite frame: what a frame animation drives. Sprite
// implements it; any node class may.
class SpriteFrameTarget {
 public:
  virtual void setSpriteFrame(const std::string& frameName) = 0;

 protected:
  ~SpriteFrameTarget() = default;
};

}  // namespace engine
