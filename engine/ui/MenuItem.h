#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

// One tappable entry of a Menu. The menu selects it while a finger is on it and
// activates it when the finger is lifted there; activating an enabled item calls its
// callback. An item without a callback still takes the tap: that is how a
// transparent full-screen item keeps touches from whatever lies below.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(MenuItem* sender)>;

  static RefPtr<MenuItem> create(Callback callback = nullptr);

  bool init() override;

  void setCallback(Callback callback) { callback_ = std::move(callback); }

  // Calls the callback when enabled (a copy of it: the callback may replace itself).
  virtual void activate();
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }

  // A disabled item shows its disabled look and is passed over by the menu.
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  std::string getDescription() const override;

 private:
  Callback callback_;
  bool selected_ = false;
  bool enabled_ = true;
};

}  // namespace engine
