#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

Action* ActionManager::addAction(std::unique_ptr<Action> action, Node* target) {
  if (!action || !target) return nullptr;
  Action* started = action.get();
  action->startWithTarget(target);
  entries_.push_back({target, std::move(action)});
  return started;
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  for (Entry& entry : entries_) {
    if (entry.target == target) remove(entry);
  }
  sweep();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  for (Entry& entry : entries_) {
    if (!entry.removed && entry.target == target && entry.action->getTag() == tag) {
      remove(entry);
      break;
    }
  }
  sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (const Entry& entry : entries_) {
    if (!entry.removed && entry.target == target && entry.action->getTag() == tag) return entry.action.get();
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [target](const Entry& entry) {
    return !entry.removed && entry.target == target;
  }));
}

void ActionManager::removeAllActions() {
  for (Entry& entry : entries_) remove(entry);
  sweep();
}

// Actions started during this update wait for the next frame. Entries are only marked
// while the loop runs and erased after it: a call-back may stop any action, its own
// sequence included, or free its target.
void ActionManager::update(float dt) {
  updating_ = true;
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].removed || !entries_[i].target->isRunning()) continue;
    RefPtr<Node> keepAlive(entries_[i].target);
    Action* action = entries_[i].action.get();
    action->step(dt);
    // entries_ may have grown (reallocated) during the step: index again.
    if (!entries_[i].removed && action->isDone()) entries_[i].removed = true;
  }
  updating_ = false;
  sweep();
}

void ActionManager::remove(Entry& entry) {
  if (entry.removed) return;
  entry.removed = true;
  entry.action->stop();
}

void ActionManager::sweep() {
  if (updating_) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.removed; }),
                 entries_.end());
}

}  // namespace engine
