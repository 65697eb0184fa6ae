/*
 * Searches a subtree for a seen node by name and sends a touch at its centre through the view, so
 * ordinary touch handling decides what receives it.
 */
#include "engine/ui/NamedTap.h"

#include <vector>

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/Node.h"
#include "engine/ui/HitTest.h"

namespace engine {

namespace {
// A finger no screen has: ids of the real ones count from 0.
constexpr int kTapFinger = 1000;
}  // namespace

bool isSeen(const Node& node) { return node.isShown() && node.getDisplayedOpacity() > 0; }

const Node* topmostShownNamed(const Node* root, const std::string& name) {
  // An invisible node ends the search of its subtree, while a faded one rules out only itself.
  if (!root->isVisible()) return nullptr;
  const Node* found = root->getName() == name && root->getDisplayedOpacity() > 0 ? root : nullptr;
  for (const auto& child : root->getChildren()) {
    // A later match replaces an earlier one: with matches under children 0 and 2, child 2's is
    // returned.
    if (const Node* inChild = topmostShownNamed(child.get(), name)) found = inChild;
  }
  return found;
}

bool tapShownNamed(const Node& root, std::initializer_list<const char*> names) {
  GLView* view = Director::getInstance()->getOpenGLView();
  if (!view) return false;
  for (const char* name : names) {
    const Node* node = topmostShownNamed(&root, name);
    if (!node) continue;
    std::vector<TouchPoint> finger{{kTapFinger, view->toFramePixel(worldBox(node).getCenter())}};
    view->handleTouchesBegan(finger);
    view->handleTouchesEnded(finger);
    // True means the touch was sent, not that a node took it.
    return true;
  }
  return false;
}

}  // namespace engine
