#pragma once

#include "engine/base/RefPtr.h"
#include "engine/director/KeyCode.h"
#include "engine/director/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A full-screen node that screens and dialogs derive from: the size of the design
// area, its bottom-left corner at its position. It offers touch and key handlers for
// subclasses to override; they take effect once touch or keyboard input is on.
class Layer : public Node {
 public:
  static RefPtr<Layer> create();

  bool init() override;

  // Binds the touch handlers below to the layer, once. The layer keeps every touch
  // its onTouchBegan claims from the nodes behind it: a modal dialog claims all of
  // them and is done in this one call.
  void setTouchEnabled();
  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchMoved(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);
  virtual void onTouchCancelled(const Touch& touch);

  // While on, key releases reach onKeyReleased (when the layer is shown and running).
  void setKeyboardEnabled(bool enabled);
  bool isKeyboardEnabled() const { return keyListener_ != 0; }
  virtual void onKeyReleased(KeyCode key);

 private:
  int touchListener_ = 0;
  int keyListener_ = 0;
};

}  // namespace engine
