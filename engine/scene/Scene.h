#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

// The root of what the director shows: the whole design area, its bottom-left corner
// at its position.
class Scene : public Node {
 public:
  static RefPtr<Scene> create();

  bool init() override;
};

}  // namespace engine
