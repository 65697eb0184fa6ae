#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// A layer of menu items (its direct children). A touch that begins on an enabled,
// visible item is claimed and swallowed; the item under the finger is selected as the
// finger moves, and the one it is lifted on is activated. A touch that begins on no
// item passes through to what lies below. A disabled menu takes no touches at all.
// The menu cascades its colour and opacity to its items, so fading or tinting the menu
// fades or tints every button in it. It sits at the origin unless placed elsewhere.
class Menu : public Layer {
 public:
  static RefPtr<Menu> create();
  static RefPtr<Menu> create(std::vector<RefPtr<MenuItem>> items);

  bool init() override;

  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // The item a finger is on now, else null.
  MenuItem* getSelectedItem() const { return selectedItem_.get(); }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void onExit() override;

  std::string getDescription() const override;

 private:
  static constexpr int kNoTouch = -1;

  // The front-most enabled, visible item under the world point, else null.
  MenuItem* itemAt(const Vec2& worldPoint) const;
  void select(MenuItem* item);
  void endTouch();

  bool enabled_ = true;
  int trackedTouch_ = kNoTouch;
  // Owned while selected: a callback may remove the item from the menu mid-touch.
  RefPtr<MenuItem> selectedItem_;
};

}  // namespace engine
