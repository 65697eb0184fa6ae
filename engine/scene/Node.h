#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/VisitState.h"

namespace engine {

class Action;
class Renderer;

// The element of the scene tree. A node has a place in its parent (position, anchor
// point, content size, scale), draw state (visibility, opacity, colour) and owns its
// children, drawn in z-order, equal z in the order they were added or last reordered.
//
// Placement: the node's anchor point (fractions of its content size, (0, 0) bottom
// left to (1, 1) top right) sits at its position in the parent, and scaling happens
// about the anchor. A node that ignores the anchor for positioning (layers and scenes
// by default) puts its bottom-left corner at its position instead.
//
// Lifecycle, in this fixed order through the life of a node in a running scene:
//   onEnter                     it joins a running scene (it runs from now on)
//   onEnterTransitionDidFinish  the scene it is in has finished its enter transition
//   onExitTransitionDidStart    the scene starts leaving (or the node is removed)
//   onExit                      it leaves the running scene (it stops running)
//   cleanup                     its actions and schedules are dropped for good
// Each hook runs on the node first, then on its children in draw order; overrides
// call the base first. Actions and schedules only advance while the node runs.
//
// Create nodes through create() functions (a RefPtr); the parent owns its children,
// everyone else keeps plain pointers to nodes in the tree.
class Node : public Ref {
 public:
  static constexpr int kNoTag = -1;

  static RefPtr<Node> create();

  // Public for createNode and subclasses; the destructor is protected, so a node
  // lives only on the heap and is deleted by its last RefPtr.
  Node() = default;

  // Second-stage set-up run by createNode, which asserts that it succeeds.
  virtual bool init() { return true; }

  // Placement in the parent.
  void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const;
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }

  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float scaleX, float scaleY);
  void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
  void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
  // The horizontal scale; ask for each axis where they may differ.
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Draw state. A hidden node draws nothing, nor do its children, and gets no touches.
  virtual void setVisible(bool visible);
  bool isVisible() const { return visible_; }
  // Visible with every ancestor up to `root` visible, `root` being one of them or the node itself;
  // with no root, every ancestor up to the top of its tree (kept until it or an ancestor is shown,
  // hidden, added or removed: the event dispatcher asks for every listener's on each touch).
  bool isShown(const Node* root = nullptr) const;

  // Opacity and colour are the node's own; the displayed values multiply in the
  // displayed values of every ancestor up the chain of cascading parents (a parent
  // with cascading off passes nothing down).
  virtual void setOpacity(std::uint8_t opacity);
  std::uint8_t getOpacity() const { return opacity_; }
  std::uint8_t getDisplayedOpacity() const;
  void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return color_; }
  Color3B getDisplayedColor() const;
  void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }

  // Identity.
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }

  // The tree. A child added to a running parent enters at once (and finishes its
  // enter transition at once if the parent has). Removing with cleanup also stops
  // the child's actions and schedules; without, it can be added again later as it was.
  // Each returns the child it was given, now owned by this node: keep it as a plain
  // pointer (`auto* button = addChild(Button::create(...));`).
  template <class T>
  T* addChild(RefPtr<T> child, int localZOrder = 0) {
    T* added = child.get();
    insertChild(std::move(child), localZOrder);
    return added;
  }
  template <class T>
  T* addChild(RefPtr<T> child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    return addChild(std::move(child), localZOrder);
  }
  template <class T>
  T* addChild(RefPtr<T> child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    return addChild(std::move(child), localZOrder);
  }
  void removeChild(Node* child, bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void reorderChild(Node* child, int localZOrder);
  void setLocalZOrder(int localZOrder);
  int getLocalZOrder() const { return localZOrder_; }

  // Lays out every shown, running node that asked for it (requestLayout), whether or not
  // it will be drawn: the director calls it before each frame's draw. Others stay asked.
  static void layOutRequested();

  // Changes whenever a node anywhere is added, removed or reordered, so what is built
  // from the draw order (the event dispatcher's ranking) is kept until then.
  static std::uint64_t getTreeRevision();

  Node* getParent() const { return parent_; }
  // Direct children in draw order (back to front).
  const std::vector<RefPtr<Node>>& getChildren() const;
  std::size_t getChildrenCount() const { return children_.size(); }
  // The first direct child with this tag or name, else null.
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;

  // Geometry. The bounding box is the content rectangle in the parent's space.
  Rect getBoundingBox() const;
  AffineTransform getNodeToParentTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  // The content rectangle in world space, kept like the world transform.
  const Rect& getWorldBox() const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;

  // Lifecycle (see the class comment).
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // Actions, advanced each frame by the director's action manager while the node runs.
  // runAction returns the started action, valid until it finishes or is stopped.
  Action* runAction(std::unique_ptr<Action> action);
  void stopAllActions();
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // Schedules, driven by the director's scheduler while the node runs. update() is
  // called every frame after scheduleUpdate(); a keyed callback every `interval`
  // seconds (0: every frame) with the time since its last call. Scheduling a key
  // again changes its callback and interval.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt);
  void schedule(std::function<void(float)> callback, float interval, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();

  // One line saying what the node is, for logs and test failure messages; subclasses
  // add what they show (picture, text, enabled state).
  virtual std::string getDescription() const;
  // The node's class as C++ spells it, namespace and all ("engine::Sprite", "GameScene").
  std::string getTypeName() const;

  // Drawing. visit() draws the visible subtree into the renderer in z-order:
  // children below zero, the node itself (draw), then the others; a subtree that lies
  // wholly outside the clip in force is skipped. Override draw() to emit the node's own
  // commands (it gets the node's own state: see VisitState); override visit() to wrap
  // the children (clipping pushes before and pops after).
  virtual void visit(Renderer& renderer, const VisitState& parent);
  virtual void draw(Renderer& renderer, const VisitState& self);
  // The state a visit from `parent` draws this node with.
  VisitState stateUnder(const VisitState& parent) const;

 protected:
  ~Node() override;

  // Where the node's own drawing falls, in its own space: its content rectangle unless
  // it draws past it. Clip culling trusts it, so a node that draws outside says so.
  virtual Rect getDrawnRect() const { return Rect(Vec2(), contentSize_); }
  // A child was added, removed, reordered, moved or resized: what a box lays out again for.
  virtual void onChildrenChanged() {}
  // Asks for layOut() before a frame is next drawn with this node shown and running.
  void requestLayout();
  // Places the children, before a frame is drawn, after requestLayout().
  virtual void layOut() {}
  // This node moved or resized in its parent; for a subclass whose place depends on more
  // (a widget's layout parameter).
  void placeChanged();
  // For a node whose drawn rectangle changes with something other than its content size.
  void drawnRectChanged();

 private:
  // Sorts the children into draw order when adds or reorders have disturbed it.
  void sortChildren() const;
  void insertChild(RefPtr<Node> child, int localZOrder);
  void detachChild(Node* child, bool cleanup);
  // The covered box of this node and every ancestor must be worked out again.
  void forgetSubtreeBounds();
  // Whether this node and those under it are shown must be worked out again.
  void forgetShown();
  // The box in this node's space that it and its subtree draw into.
  const Rect& subtreeBounds() const;

  Vec2 position_;
  Vec2 anchorPoint_;
  bool ignoreAnchorPointForPosition_ = false;
  Size contentSize_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;

  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  Color3B color_;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;

  int tag_ = kNoTag;
  std::string name_;

  Node* parent_ = nullptr;
  mutable std::vector<RefPtr<Node>> children_;
  mutable bool childrenSorted_ = true;
  int localZOrder_ = 0;
  std::uint64_t orderOfArrival_ = 0;

  mutable AffineTransform worldTransform_;
  mutable std::uint64_t worldTransformRevision_ = 0;
  // Known bounds imply known bounds all the way down: forgetting walks up.
  mutable Rect subtreeBounds_;
  mutable bool subtreeBoundsKnown_ = false;
  bool layoutRequested_ = false;
  // Known shown implies known all the way up: forgetting walks down.
  mutable bool shown_ = true;
  mutable bool shownKnown_ = false;
  mutable Rect worldBox_;
  mutable std::uint64_t worldBoxRevision_ = 0;

  bool running_ = false;
  bool transitionFinished_ = false;
};

// A new T (a Node or a subclass), initialised; never null. A failing init() is a
// programming error: a node whose content can be missing (a picture not found) comes
// up empty and says so in the log instead.
template <class T, class... Args>
RefPtr<T> createNode(Args&&... args) {
  RefPtr<T> node(new T(std::forward<Args>(args)...));
  [[maybe_unused]] bool initialised = node->init();
  assert(initialised && "a node's init() failed: createNode must not return null");
  return node;
}

}  // namespace engine
