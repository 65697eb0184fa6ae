#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/director/KeyCode.h"
#include "engine/director/Touch.h"
#include "engine/director/TouchListener.h"

namespace engine {

class Node;

// Hands touches and key releases to listeners bound to nodes, in scene-graph
// priority: the front-most node first (the one drawn last: higher z, later added).
// Only nodes in the current root's tree that are shown (visible, with every ancestor
// visible) get events. The director sets the root to the running scene, and to none
// while a transition plays, so nothing reacts mid-transition.
class EventDispatcher {
 public:
  // Fingers followed at once: one that comes down while this many are held is ignored until it lifts.
  static constexpr int kMaxTouches = 10;

  // Listeners live until removed or until their node is destroyed.
  int addTouchListener(TouchListener listener, Node* node);
  void removeTouchListener(int id);
  int addKeyListener(std::function<void(KeyCode)> onKeyReleased, Node* node);
  void removeKeyListener(int id);
  void removeListenersForNode(const Node* node);
  void removeAllListeners();

  void setRoot(Node* root) { root_ = root; }
  Node* getRoot() const { return root_; }

  // Touches in design points. Several fingers may be down at once, each by its id.
  void touchesBegan(const std::vector<TouchPoint>& points);
  void touchesMoved(const std::vector<TouchPoint>& points);
  void touchesEnded(const std::vector<TouchPoint>& points);
  void touchesCancelled(const std::vector<TouchPoint>& points);
  void keyReleased(KeyCode key);

 private:
  struct Listener {
    int id;
    Node* node;
    TouchListener touch;
    std::function<void(KeyCode)> onKeyReleased;
    bool removed = false;
  };
  enum class Phase { Moved, Ended, Cancelled };

  // Listeners ranked front to back, built from the tree's draw order only when the
  // tree, the root or the listeners have changed since the last event. A rebuild makes a
  // new list, so a dispatch holds on to the one it started with without copying it.
  using RankedListeners = std::shared_ptr<const std::vector<Listener*>>;
  struct Ranking {
    RankedListeners listeners;
    const Node* root = nullptr;
    std::uint64_t treeRevision = 0;
    bool valid = false;
  };

  RankedListeners listenersFrontToBack(bool keys);
  void forgetRankings();
  void finishTouches(const std::vector<TouchPoint>& points, Phase phase);
  Listener* find(int id) const;
  void remove(int id);
  void sweep();

  // Held by pointer so a listener stays put while its handler runs and adds others.
  std::vector<std::unique_ptr<Listener>> listeners_;
  Ranking touchRanking_;
  Ranking keyRanking_;
  std::map<int, Touch> touches_;
  std::map<int, std::vector<int>> claims_;
  Node* root_ = nullptr;
  int nextId_ = 1;
  int dispatching_ = 0;
  // Whether any listener is marked removed and not yet erased.
  bool sweepDue_ = false;
};

}  // namespace engine
