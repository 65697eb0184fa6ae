#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace engine {
class LayerColor;
class Node;
}  // namespace engine

// The buttons of one of the device side's own panels (the native dialog, the ad cards): plain boxes with a
// caption, each a node with a name scripts can tap. The panel's owner routes its touches here.
class OverlayButtons {
 public:
  using Handler = std::function<void()>;
  // What a touch began on, when not a button's index.
  static constexpr int kNone = -1;

  // A box of the standard size centred at (centreX, bottom + half its height) in `panel`.
  void add(engine::Node& panel, const std::string& name, const std::string& caption, Handler handler, float centreX,
           float bottom);
  void clear();
  bool empty() const { return buttons_.empty(); }
  // The button under a design point, else kNone.
  int at(const engine::Vec2& point) const;
  // A touch began at a design point: the button under it shows pressed until the touch ends.
  void touchBegan(const engine::Vec2& point);
  // The button the touch began and ended on, else kNone; the press is over either way.
  int touchEnded(const engine::Vec2& point);
  void setCaption(int button, const std::string& caption);
  // A copy: running it may close the panel, and with it these buttons.
  Handler handler(int button) const { return buttons_[static_cast<std::size_t>(button)].handler; }

  static float height();

 private:
  struct Button {
    engine::LayerColor* box;
    Handler handler;
  };
  void press(int button, bool pressed);

  std::vector<Button> buttons_;
  int pressed_ = kNone;
};
