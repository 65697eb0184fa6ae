#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

// Per-frame updates and keyed interval callbacks of nodes, run once a frame by the
// director in the order they were scheduled. A callback runs only while its node runs
// (is in the running scene); while it does not, its time does not count either.
class Scheduler {
 public:
  // The node's update(dt) every frame.
  void scheduleUpdate(Node* target);
  void unscheduleUpdate(Node* target);
  // `callback` every `interval` seconds (0: every frame) with the time since its last
  // call. The same key again replaces the callback and the interval, keeping its place.
  void schedule(Node* target, std::function<void(float)> callback, float interval, const std::string& key);
  void unschedule(Node* target, const std::string& key);
  bool isScheduled(const Node* target, const std::string& key) const;
  bool isUpdateScheduled(const Node* target) const;
  void unscheduleAllForTarget(const Node* target);
  void unscheduleAll();

  void update(float dt);

 private:
  struct Entry {
    Node* target;
    bool isUpdate;
    std::string key;
    std::function<void(float)> callback;
    float interval = 0.0f;
    double elapsed = 0.0;
    bool removed = false;
  };

  Entry* find(const Node* target, bool isUpdate, const std::string& key);
  const Entry* find(const Node* target, bool isUpdate, const std::string& key) const;
  void sweep();

  std::vector<Entry> entries_;
  bool updating_ = false;
};

}  // namespace engine
