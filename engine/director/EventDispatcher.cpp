#include "engine/director/EventDispatcher.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// Draw order of the nodes under root, back to front, as the renderer sees it: children
// below zero, the node, then the other children. Hidden ones are in it too, so showing
// or hiding a node (a button's pictures on every press) keeps the order as it was.
void collectDrawOrder(Node* node, std::unordered_map<const Node*, int>& order) {
  const auto& children = node->getChildren();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(children[i].get(), order);
  order.emplace(node, static_cast<int>(order.size()));
  for (; i < children.size(); ++i) collectDrawOrder(children[i].get(), order);
}

}  // namespace

int EventDispatcher::addTouchListener(TouchListener listener, Node* node) {
  forgetRankings();
  listeners_.push_back(std::make_unique<Listener>(Listener{nextId_, node, std::move(listener), {}}));
  return nextId_++;
}

void EventDispatcher::removeTouchListener(int id) { remove(id); }

int EventDispatcher::addKeyListener(std::function<void(KeyCode)> onKeyReleased, Node* node) {
  forgetRankings();
  listeners_.push_back(std::make_unique<Listener>(Listener{nextId_, node, {}, std::move(onKeyReleased)}));
  return nextId_++;
}

void EventDispatcher::removeKeyListener(int id) { remove(id); }

void EventDispatcher::remove(int id) {
  if (Listener* listener = find(id)) {
    listener->removed = true;
    sweepDue_ = true;
  }
  sweep();
}

void EventDispatcher::removeListenersForNode(const Node* node) {
  for (auto& listener : listeners_) {
    if (listener->node == node) {
      listener->removed = true;
      sweepDue_ = true;
    }
  }
  sweep();
}

void EventDispatcher::removeAllListeners() {
  for (auto& listener : listeners_) listener->removed = true;
  sweepDue_ = true;
  touches_.clear();
  claims_.clear();
  sweep();
}

void EventDispatcher::forgetRankings() {
  touchRanking_.valid = false;
  keyRanking_.valid = false;
}

EventDispatcher::RankedListeners EventDispatcher::listenersFrontToBack(bool keys) {
  Ranking& ranking = keys ? keyRanking_ : touchRanking_;
  if (ranking.valid && ranking.root == root_ && ranking.treeRevision == Node::getTreeRevision()) {
    return ranking.listeners;
  }
  std::vector<std::pair<int, Listener*>> ranked;
  if (root_) {
    std::unordered_map<const Node*, int> order;
    collectDrawOrder(root_, order);
    for (const auto& listener : listeners_) {
      bool wanted = keys ? static_cast<bool>(listener->onKeyReleased) : static_cast<bool>(listener->touch.onTouchBegan);
      auto found = order.find(listener->node);
      if (!listener->removed && wanted && found != order.end()) ranked.emplace_back(found->second, listener.get());
    }
  }
  // Later drawn first; listeners of one node in the order they were added.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  auto listeners = std::make_shared<std::vector<Listener*>>();
  listeners->reserve(ranked.size());
  for (const auto& entry : ranked) listeners->push_back(entry.second);
  ranking.listeners = std::move(listeners);
  ranking.root = root_;
  ranking.treeRevision = Node::getTreeRevision();
  ranking.valid = true;
  return ranking.listeners;
}

// Handlers may add or remove listeners and nodes: the ranked list is taken before any
// handler runs, removed listeners are skipped, and erasing waits until the outermost
// dispatch is over (so a listener's handlers are called in place, never copied). Each handler runs with its node held,
// so a handler that removes its own node (a dialog closing itself, its screen replaced) returns into a live one.
void EventDispatcher::touchesBegan(const std::vector<TouchPoint>& points) {
  ++dispatching_;
  for (const TouchPoint& point : points) {
    if (touches_.count(point.id) == 0 && touches_.size() >= static_cast<std::size_t>(kMaxTouches)) continue;
    touches_.erase(point.id);
    touches_.emplace(point.id, Touch(point.id, point.position));
    claims_[point.id].clear();
    // Held: the handlers may change the tree, and with it the ranking.
    RankedListeners ranked = listenersFrontToBack(false);
    const Touch began = touches_.at(point.id);
    for (Listener* listener : *ranked) {
      if (listener->removed) continue;
      if (listener->touch.beginsOnlyInsideNode && !listener->node->getWorldBox().containsPoint(point.position))
        continue;
      if (!listener->node->isShown()) continue;
      Touch touch = began;
      RefPtr<Node> handling(listener->node);
      if (!listener->touch.onTouchBegan(touch)) continue;
      claims_[point.id].push_back(listener->id);
      if (listener->touch.swallowTouches) break;
    }
    if (claims_[point.id].empty()) {
      claims_.erase(point.id);
      touches_.erase(point.id);
    }
  }
  --dispatching_;
  sweep();
}

void EventDispatcher::touchesMoved(const std::vector<TouchPoint>& points) { finishTouches(points, Phase::Moved); }

void EventDispatcher::touchesEnded(const std::vector<TouchPoint>& points) { finishTouches(points, Phase::Ended); }

void EventDispatcher::touchesCancelled(const std::vector<TouchPoint>& points) {
  finishTouches(points, Phase::Cancelled);
}

void EventDispatcher::finishTouches(const std::vector<TouchPoint>& points, Phase phase) {
  ++dispatching_;
  for (const TouchPoint& point : points) {
    auto touch = touches_.find(point.id);
    if (touch == touches_.end()) continue;
    touch->second.moveTo(point.position);
    Touch current = touch->second;
    std::vector<int> claimers = claims_[point.id];
    if (phase != Phase::Moved) {
      touches_.erase(point.id);
      claims_.erase(point.id);
    }
    for (int id : claimers) {
      Listener* listener = find(id);
      // The claimer's node may have left the running scene since it claimed the touch.
      if (!listener || !listener->node->isRunning()) continue;
      const auto& handler = phase == Phase::Moved   ? listener->touch.onTouchMoved
                            : phase == Phase::Ended ? listener->touch.onTouchEnded
                                                    : listener->touch.onTouchCancelled;
      if (!handler) continue;
      RefPtr<Node> handling(listener->node);
      handler(current);
    }
  }
  --dispatching_;
  sweep();
}

void EventDispatcher::keyReleased(KeyCode key) {
  ++dispatching_;
  RankedListeners ranked = listenersFrontToBack(true);
  for (Listener* listener : *ranked) {
    if (listener->removed || !listener->node->isShown()) continue;
    RefPtr<Node> handling(listener->node);
    listener->onKeyReleased(key);
  }
  --dispatching_;
  sweep();
}

EventDispatcher::Listener* EventDispatcher::find(int id) const {
  for (const auto& listener : listeners_) {
    if (listener->id == id && !listener->removed) return listener.get();
  }
  return nullptr;
}

void EventDispatcher::sweep() {
  if (dispatching_ > 0 || !sweepDue_) return;
  sweepDue_ = false;
  auto removed = std::remove_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return l->removed; });
  if (removed == listeners_.end()) return;
  listeners_.erase(removed, listeners_.end());
  forgetRankings();
}

}  // namespace engine
