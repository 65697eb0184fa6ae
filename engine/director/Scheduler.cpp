/*
 * Keeps per-frame updates and keyed interval callbacks in one flat list, which update() walks in
 * insertion order. Removal takes two steps: an entry is marked first, and sweep() erases marked
 * entries, waiting while update() walks the list. Lookups skip marked entries, so what a callback
 * unschedules counts as gone at once and can be scheduled again as a new entry.
 */
#include "engine/director/Scheduler.h"

#include <algorithm>

#include "engine/base/FrameTiming.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

void Scheduler::scheduleUpdate(Node* target) {
  if (find(target, true, {})) return;
  entries_.push_back({target, true, {}, {}});
}

void Scheduler::unscheduleUpdate(Node* target) {
  if (Entry* entry = find(target, true, {})) entry->removed = true;
  sweep();
}

void Scheduler::schedule(Node* target, std::function<void(float)> callback, float interval, const std::string& key) {
  if (Entry* entry = find(target, false, key)) {
    // The elapsed time is kept too, so a shorter new interval may already be due at the next
    // update.
    entry->callback = std::move(callback);
    entry->interval = std::max(interval, 0.0f);
    return;
  }
  entries_.push_back({target, false, key, std::move(callback), std::max(interval, 0.0f)});
}

void Scheduler::unschedule(Node* target, const std::string& key) {
  if (Entry* entry = find(target, false, key)) entry->removed = true;
  sweep();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
  return find(target, false, key) != nullptr;
}

bool Scheduler::isUpdateScheduled(const Node* target) const { return find(target, true, {}) != nullptr; }

void Scheduler::unscheduleAllForTarget(const Node* target) {
  for (Entry& entry : entries_) {
    if (entry.target == target) entry.removed = true;
  }
  sweep();
}

void Scheduler::unscheduleAll() {
  for (Entry& entry : entries_) entry.removed = true;
  sweep();
}

// Callbacks scheduled during this update start next frame. Entries are only marked
// while the loop runs and erased after it, since a callback may unschedule anything
// or free its own node.
void Scheduler::update(float dt) {
  updating_ = true;
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The removed flag is tested first, since the node of a marked entry may already be freed.
    if (entries_[i].removed || !entries_[i].target->isRunning()) continue;
    // Holds the node until this turn is over, even if the callback drops its last other reference.
    RefPtr<Node> keepAlive(entries_[i].target);
    if (entries_[i].isUpdate) {
      entries_[i].target->update(dt);
      continue;
    }
    entries_[i].elapsed += dt;
    if (!hasReached(entries_[i].elapsed, entries_[i].interval)) continue;
    float sinceLastCall = static_cast<float>(entries_[i].elapsed);
    // With an interval of 0.5 and 0.6 elapsed, the callback gets 0.6 and 0.1 is carried over.
    // There is at most one call a frame: 1.2 elapsed leaves 0.7, which is due again next frame.
    entries_[i].elapsed =
        entries_[i].interval == 0.0f ? 0.0 : std::max(entries_[i].elapsed - entries_[i].interval, 0.0);
    // A copy: the callback may replace itself by scheduling its own key again.
    std::function<void(float)> callback = entries_[i].callback;
    callback(sinceLastCall);
  }
  updating_ = false;
  sweep();
}

Scheduler::Entry* Scheduler::find(const Node* target, bool isUpdate, const std::string& key) {
  for (Entry& entry : entries_) {
    if (!entry.removed && entry.target == target && entry.isUpdate == isUpdate && entry.key == key) return &entry;
  }
  return nullptr;
}

const Scheduler::Entry* Scheduler::find(const Node* target, bool isUpdate, const std::string& key) const {
  return const_cast<Scheduler*>(this)->find(target, isUpdate, key);
}

void Scheduler::sweep() {
  // Erasing now would shift the entries under the indices update() is using.
  if (updating_) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.removed; }),
                 entries_.end());
}

}  // namespace engine
