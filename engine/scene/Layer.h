#pragma once

#include "engine/base/RefPtr.h"
#include "engine/director/KeyCode.h"
#include "engine/director/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A full-screen node that screens and dialogs derive from: the size of the design
// area, its bottom-left corner at its position. It offers touch and key handlers for
// subclasses to override; touch handlers take effect once bound to a listener
// (EventDispatcher::addTouchListener), the key handler once keyboard input is on.
class Layer : public Node {
 public:
  static RefPtr<Layer> create();

  bool init() override;

  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchMoved(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);
  virtual void onTouchCancelled(const Touch& touch);

  // While on, key releases reach onKeyReleased (when the layer is shown and running).
  void setKeyboardEnabled(bool enabled);
  bool isKeyboardEnabled() const { return keyListener_ != 0; }
  virtual void onKeyReleased(KeyCode key);

 private:
  int keyListener_ = 0;
};

}  // namespace engine
