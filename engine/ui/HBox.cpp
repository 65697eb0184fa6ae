/*
 * Creates horizontal boxes, with a starting size applied after creation when given.
 */
#include "engine/ui/HBox.h"

namespace engine {

RefPtr<HBox> HBox::create() { return createNode<HBox>(); }

RefPtr<HBox> HBox::create(const Size& size) {
  RefPtr<HBox> box = create();
  if (box) box->setContentSize(size);
  return box;
}

}  // namespace engine
