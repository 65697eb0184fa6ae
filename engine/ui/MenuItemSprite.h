#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// A menu item drawn with pictures (any nodes, usually sprites): the normal one, the
// selected one while a finger is on the item and the disabled one while it is
// disabled; one node may serve in several roles. A missing selected or disabled picture is stood in for by the normal
// one. The item takes the normal picture's size; pictures sit with their bottom-left corner on the item's, and can be
// swapped at any time.
class MenuItemSprite : public MenuItem {
 public:
  static RefPtr<MenuItemSprite> create(RefPtr<Node> normal, RefPtr<Node> selected, Callback callback);
  static RefPtr<MenuItemSprite> create(RefPtr<Node> normal, RefPtr<Node> selected, RefPtr<Node> disabled,
                                       Callback callback);

  void setNormalImage(RefPtr<Node> image);
  void setSelectedImage(RefPtr<Node> image);
  void setDisabledImage(RefPtr<Node> image);
  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selected_; }
  Node* getDisabledImage() const { return disabled_; }
  // The picture the item's state shows now.
  Node* getShownImage() const;

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  void replaceImage(Node*& slot, RefPtr<Node> image);
  void updateShownImage();

  Node* normal_ = nullptr;
  Node* selected_ = nullptr;
  Node* disabled_ = nullptr;
};

}  // namespace engine
