#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Box.h"

namespace engine {

// A box that stacks its children from its top edge down.
class VBox : public Box {
 public:
  static RefPtr<VBox> create();
  static RefPtr<VBox> create(const Size& size);

  VBox() : Box(Orientation::Vertical) {}
};

}  // namespace engine
