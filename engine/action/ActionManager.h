#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class Node;

// Every running action of every node, advanced once a frame by the director in the
// order they were started. An action advances only while its target runs (is in the
// running scene), so actions of a node off screen wait where they are.
class ActionManager {
 public:
  // Starts the action on the target; the returned pointer is valid until the action
  // is done or stopped.
  Action* addAction(std::unique_ptr<Action> action, Node* target);
  void removeAllActionsFromTarget(const Node* target);
  void removeActionByTag(int tag, const Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  void removeAllActions();

  void update(float dt);

 private:
  struct Entry {
    Node* target;
    std::unique_ptr<Action> action;
    bool removed = false;
  };

  void remove(Entry& entry);
  void sweep();

  std::vector<Entry> entries_;
  bool updating_ = false;
};

}  // namespace engine
