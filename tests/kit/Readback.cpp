/*
 * Reads nodes back through the engine's own queries and walks trees depth first, either to find a
 * name or to print them.
 */
#include "tests/kit/Readback.h"

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitTest.h"

namespace kit {

namespace {

void dump(const engine::Node* node, int depth, std::string& out) {
  // Two spaces a level: a node at depth 3 is indented by 6.
  out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + node->getDescription() + "\n";
  for (const auto& child : node->getChildren()) dump(child.get(), depth + 1, out);
}

}  // namespace

bool isShown(const engine::Node* node) {
  const engine::Node* scene = engine::Director::getInstance()->getRunningScene();
  // A null node or the lack of a running scene counts as not shown.
  return node && scene && node->isRunning() && node->isShown(scene);
}

std::uint8_t shownOpacity(const engine::Node* node) { return node->getDisplayedOpacity(); }

engine::Color3B shownColor(const engine::Node* node) { return node->getDisplayedColor(); }

// The engine:: is needed, since the bare name would also refer to this function.
engine::Rect worldBox(const engine::Node* node) { return engine::worldBox(node); }

engine::Node* findNamedUnder(engine::Node* root, const std::string& name) {
  // `root` must not be null here, whereas dumpTree() turns null into an empty string.
  if (root->getName() == name) return root;
  for (const auto& child : root->getChildren()) {
    if (engine::Node* found = findNamedUnder(child.get(), name)) return found;
  }
  return nullptr;
}

std::string dumpTree(const engine::Node* root) {
  std::string out;
  if (root) dump(root, 0, out);
  return out;
}

}  // namespace kit
