#pragma once

namespace engine {

class Node;

// Something a node does over time: started on its target, then advanced frame by
// frame by the action manager until it is done. An action can be started again
// (repeat forever and sequences restart their parts), taking fresh starting values.
class Action {
 public:
  static constexpr int kNoTag = -1;

  virtual ~Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  Node* getTarget() const { return target_; }

  // Binds the action to its target and resets its progress.
  virtual void startWithTarget(Node* target) { target_ = target; }
  // Advances by dt seconds and returns the part of dt left once it finished (0 while
  // it still runs), so the next part of a sequence starts in the same frame.
  virtual double step(double dt) = 0;
  virtual bool isDone() const = 0;

  // Called when the action is taken off its target before it is done. A sequence
  // whose call-back stops it runs none of its later parts; composites pass it down.
  virtual void stop() { stopped_ = true; }
  bool isStopped() const { return stopped_; }

 protected:
  Action() = default;

 private:
  Node* target_ = nullptr;
  int tag_ = kNoTag;
  bool stopped_ = false;
};

}  // namespace engine
