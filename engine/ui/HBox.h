#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Box.h"

namespace engine {

// A box that lines its children up from its left edge across.
class HBox : public Box {
 public:
  static RefPtr<HBox> create();
  static RefPtr<HBox> create(const Size& size);

  HBox() : Box(Orientation::Horizontal) {}
};

}  // namespace engine
