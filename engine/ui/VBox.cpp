/*
 * Creates boxes through createNode, setting a size only on a non-null result.
 */
#include "engine/ui/VBox.h"

namespace engine {

RefPtr<VBox> VBox::create() { return createNode<VBox>(); }

RefPtr<VBox> VBox::create(const Size& size) {
  RefPtr<VBox> box = create();
  if (box) box->setContentSize(size);
  return box;
}

}  // namespace engine
