/*
 * Keeps the scene tree and walks it for drawing, for enter and exit hooks and for layouts.
 * Children are owned by their parent and point back to it with a plain pointer, so adding,
 * detaching and destroying must keep both sides in step. Derived values are cached: world
 * transforms and boxes against a global revision, subtree bounds and the shown state by flags that
 * setters clear up or down the tree. A visit combines the parent's state with the node's own,
 * skips what lies outside the clip, and draws in z-order. Actions and timers are passed on to the
 * director's managers.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>
#include <unordered_set>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Stamps each add or reorder, so equal z-orders keep the order they were given in.
std::uint64_t nextOrderOfArrival = 1;
// Goes up when a child is added, detached or given a z-order, so a changed value tells that the
// tree's structure or order may differ.
std::uint64_t treeRevision = 1;
// Bumped by every change of a node's place (position, anchor, size, scale, parent):
// the world transforms worked out since stay good until then.
std::uint64_t geometryRevision = 1;
// The nodes that asked for a layout and have not had it.
std::unordered_set<Node*>& layoutRequests() {
  // The set holds plain pointers and owns nothing, so a node must take itself out when it is
  // destroyed. Its order is unspecified.
  static std::unordered_set<Node*> requests;
  return requests;
}

// 255 is neutral and fractions are dropped: 200 * 128 / 255 gives 100.
std::uint8_t multiplyBytes(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint8_t>(static_cast<unsigned>(a) * static_cast<unsigned>(b) / 255u);
}

// With a point of slack, so a box that only touches the clip's edge is still drawn: the
// pixels it maps to are the clip's to cut.
bool overlaps(const Rect& box, const Rect& clip) {
  // For a clip starting at x = 100, a box ending at 99.5 still counts as overlapping, one ending
  // at 98 does not.
  constexpr float kSlack = 1.0f;
  return box.getMaxX() >= clip.getMinX() - kSlack && box.getMinX() <= clip.getMaxX() + kSlack &&
         box.getMaxY() >= clip.getMinY() - kSlack && box.getMinY() <= clip.getMaxY() + kSlack;
}

// A copy of the children, for walks that run code which may change the tree.
std::vector<RefPtr<Node>> snapshot(const std::vector<RefPtr<Node>>& children) { return children; }
}  // namespace

RefPtr<Node> Node::create() { return createNode<Node>(); }

std::uint64_t Node::getTreeRevision() { return treeRevision; }

Node::~Node() {
  Director* director = Director::getInstance();
  director->getActionManager()->removeAllActionsFromTarget(this);
  director->getScheduler()->unscheduleAllForTarget(this);
  director->getEventDispatcher()->removeListenersForNode(this);
  if (layoutRequested_) layoutRequests().erase(this);
  // Children may outlive this node through other handles; their parent pointer must not dangle,
  // and their shown state no longer depends on it.
  for (auto& child : children_) {
    child->parent_ = nullptr;
    child->forgetShown();
  }
  ++geometryRevision;
}

// Setting what a node already has changes nothing: a button places its pictures anew
// on every press, and that must not throw away every world transform.
void Node::setPosition(const Vec2& position) {
  if (position == position_) return;
  position_ = position;
  placeChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
  if (anchor == anchorPoint_) return;
  anchorPoint_ = anchor;
  placeChanged();
}

Vec2 Node::getAnchorPointInPoints() const {
  return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchorPointForPosition_ = ignore;
  placeChanged();
}

void Node::setContentSize(const Size& size) {
  if (size == contentSize_) return;
  contentSize_ = size;
  placeChanged();
  // The node's own bounds may depend on its size, while placeChanged clears only those from the
  // parent upwards.
  forgetSubtreeBounds();
}

void Node::setScale(float scaleX, float scaleY) {
  if (scaleX == scaleX_ && scaleY == scaleY_) return;
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  placeChanged();
}

// A move leaves the node's own subtree bounds valid, as they are in its own space; the parent's
// include this node's transform and must go.
void Node::placeChanged() {
  ++geometryRevision;
  if (!parent_) return;
  parent_->onChildrenChanged();
  parent_->forgetSubtreeBounds();
}

void Node::forgetSubtreeBounds() {
  // Working out a node's bounds also works out those of its children, so a node with unknown
  // bounds has no ancestor with known ones, and the walk can stop there. Code that clears the flag
  // elsewhere must keep this true.
  for (Node* node = this; node && node->subtreeBoundsKnown_; node = node->parent_) node->subtreeBoundsKnown_ = false;
}

void Node::drawnRectChanged() { forgetSubtreeBounds(); }

void Node::requestLayout() {
  // However often a node asks before the next round, it is laid out once.
  if (layoutRequested_) return;
  layoutRequested_ = true;
  layoutRequests().insert(this);
}

void Node::layOutRequested() {
  // Layouts may ask for more (a box placed by another): they are taken in the next round.
  std::vector<Node*> due;
  // Collected first because a layout may add requests, which could upset a walk over the set
  // itself. Nodes that are hidden or not running stay in the set and get their layout once they
  // are shown and running.
  for (Node* node : layoutRequests()) {
    if (node->isRunning() && node->isShown()) due.push_back(node);
  }
  for (Node* node : due) {
    if (!node->layoutRequested_) continue;
    // Cleared before the call, so a request the node makes from within its own layout is kept for
    // the next round instead of being lost.
    node->layoutRequested_ = false;
    layoutRequests().erase(node);
    node->layOut();
  }
}

const Rect& Node::subtreeBounds() const {
  if (subtreeBoundsKnown_) return subtreeBounds_;
  Rect bounds = getDrawnRect();
  // Hidden children count too, which is why setVisible need not clear the bounds. A child's box
  // from 0 to 5, scaled by 2 with its corner at x = 10, adds 10 to 20 here.
  for (const RefPtr<Node>& child : children_) {
    bounds = unionOf(bounds, child->getNodeToParentTransform().apply(child->subtreeBounds()));
  }
  subtreeBounds_ = bounds;
  subtreeBoundsKnown_ = true;
  return subtreeBounds_;
}

void Node::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  forgetShown();
}

void Node::forgetShown() {
  // Stopping here is right: a visible node learns its state by asking its parent, so an answer
  // still known below an unknown one was settled by a hidden node in between. It stays false until
  // that node is made visible, which clears it from there down.
  if (!shownKnown_) return;
  shownKnown_ = false;
  for (const RefPtr<Node>& child : children_) child->forgetShown();
}

void Node::setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

std::uint8_t Node::getDisplayedOpacity() const {
  // The chain ends at the first parent that does not cascade; that parent's own opacity and
  // everything above it are left out.
  if (parent_ && parent_->cascadeOpacity_) return multiplyBytes(opacity_, parent_->getDisplayedOpacity());
  return opacity_;
}

void Node::setColor(const Color3B& color) { color_ = color; }

Color3B Node::getDisplayedColor() const {
  if (!parent_ || !parent_->cascadeColor_) return color_;
  Color3B above = parent_->getDisplayedColor();
  return {multiplyBytes(color_.r, above.r), multiplyBytes(color_.g, above.g), multiplyBytes(color_.b, above.b)};
}

void Node::insertChild(RefPtr<Node> child, int localZOrder) {
  if (!child) {
    log("Node::addChild: no child given (a create() that failed?); nothing added");
    return;
  }
  if (child->parent_) {
    log("Node::addChild: node '%s' already has a parent; remove it from there first", child->name_.c_str());
    return;
  }
  // The walk starts at this node itself, so adding a node to itself is refused as well as adding
  // an ancestor, either of which would make a loop of owners.
  for (const Node* above = this; above; above = above->parent_) {
    if (above == child.get()) {
      log("Node::addChild: node '%s' cannot be added inside itself", child->name_.c_str());
      return;
    }
  }
  // The handle is moved into the list below, so the later steps need this plain pointer.
  Node* added = child.get();
  added->parent_ = this;
  ++geometryRevision;
  added->forgetShown();
  onChildrenChanged();
  forgetSubtreeBounds();
  added->localZOrder_ = localZOrder;
  added->orderOfArrival_ = nextOrderOfArrival++;
  children_.push_back(std::move(child));
  childrenSorted_ = false;
  ++treeRevision;
  // A child added to a running parent catches up on the hooks it missed, after it is linked, so
  // its hooks already see it in the tree.
  if (running_) {
    added->onEnter();
    if (transitionFinished_) added->onEnterTransitionDidFinish();
  }
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  // Children that an exit hook adds during the walk are not in the copy and stay.
  for (const RefPtr<Node>& child : snapshot(children_)) {
    if (child->parent_ == this) detachChild(child.get(), cleanup);
  }
}

// The exit hooks run while the child is still in the tree; it is unlinked after.
// The handle keeps the child alive until the end, whoever else lets go of it.
void Node::detachChild(Node* child, bool cleanup) {
  RefPtr<Node> keepAlive(child);
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // The hooks above may have removed the child already or moved it to another parent; unlinking it
  // again would break its new link. For the same reason its position in the list is looked up only
  // now.
  if (child->parent_ != this) return;
  auto found = std::find(children_.begin(), children_.end(), keepAlive);
  if (found != children_.end()) children_.erase(found);
  child->parent_ = nullptr;
  ++treeRevision;
  ++geometryRevision;
  child->forgetShown();
  onChildrenChanged();
  forgetSubtreeBounds();
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (child && child->parent_ == this) child->setLocalZOrder(localZOrder);
}

void Node::setLocalZOrder(int localZOrder) {
  localZOrder_ = localZOrder;
  // A new stamp is taken even for an unchanged z-order, which moves the node behind its equals in
  // the list and so draws it on top of them. With A stamped 1 and B stamped 2, setting A's z-order
  // again stamps it 3, after B.
  orderOfArrival_ = nextOrderOfArrival++;
  if (parent_) {
    parent_->childrenSorted_ = false;
    parent_->onChildrenChanged();
  }
  ++treeRevision;
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
  sortChildren();
  return children_;
}

void Node::sortChildren() const {
  if (childrenSorted_) return;
  // std::sort does not keep the order of equal elements; the unique stamps leave none equal.
  std::sort(children_.begin(), children_.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  childrenSorted_ = true;
}

Node* Node::getChildByTag(int tag) const {
  // With duplicate tags the first in z-order is returned; only direct children are searched.
  for (const auto& child : getChildren()) {
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (const auto& child : getChildren()) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

Rect Node::getBoundingBox() const { return getNodeToParentTransform().apply(Rect(Vec2(), contentSize_)); }

AffineTransform Node::getNodeToParentTransform() const {
  Vec2 corner = position_;
  if (!ignoreAnchorPointForPosition_) {
    Vec2 anchor = getAnchorPointInPoints();
    // The anchor is scaled with the node, so it stays on the position. A 40 by 20 node at (100,
    // 100) with scale 2 and anchor (0.5, 0.5) has its corner at (60, 80).
    corner -= Vec2(anchor.x * scaleX_, anchor.y * scaleY_);
  }
  return {scaleX_, 0.0f, 0.0f, scaleY_, corner.x, corner.y};
}

// Kept until a node anywhere moves: hit tests ask for every button's on each tap.
AffineTransform Node::getNodeToWorldTransform() const {
  // The recursion refreshes the ancestors too, so siblings asked afterwards find their parent's
  // transform ready.
  if (worldTransformRevision_ != geometryRevision) {
    worldTransform_ =
        parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
    worldTransformRevision_ = geometryRevision;
  }
  return worldTransform_;
}

const Rect& Node::getWorldBox() const {
  if (worldBoxRevision_ != geometryRevision) {
    worldBox_ = getNodeToWorldTransform().apply(Rect(Vec2(), contentSize_));
    worldBoxRevision_ = geometryRevision;
  }
  return worldBox_;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

// Hooks are game code that may add or remove children: each walk runs over a copy
// and skips children that left this node on the way.
void Node::onEnter() {
  // Set before the walk, so a child added by a hook is entered by insertChild; the check on
  // running_ below keeps a child from being entered twice.
  running_ = true;
  transitionFinished_ = false;
  for (const RefPtr<Node>& child : snapshot(getChildren())) {
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onEnterTransitionDidFinish() {
  transitionFinished_ = true;
  for (const RefPtr<Node>& child : snapshot(getChildren())) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

void Node::onExitTransitionDidStart() {
  transitionFinished_ = false;
  for (const RefPtr<Node>& child : snapshot(getChildren())) {
    if (child->parent_ == this) child->onExitTransitionDidStart();
  }
}

void Node::onExit() {
  // Cleared first, so a child added by an exit hook is not entered into a tree that is leaving.
  running_ = false;
  for (const RefPtr<Node>& child : snapshot(getChildren())) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  for (const RefPtr<Node>& child : snapshot(getChildren())) {
    if (child->parent_ == this) child->cleanup();
  }
}

Action* Node::runAction(std::unique_ptr<Action> action) {
  return Director::getInstance()->getActionManager()->addAction(std::move(action), this);
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
  return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
  return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() { Director::getInstance()->getScheduler()->scheduleUpdate(this); }

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
  Director::getInstance()->getScheduler()->schedule(this, std::move(callback), interval, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const {
  return Director::getInstance()->getScheduler()->isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

VisitState Node::stateUnder(const VisitState& parent) const {
  VisitState self = parent;
  // The node's transform applies first, then the parent's; the clip is passed on unchanged in
  // world space.
  self.toWorld = parent.toWorld * getNodeToParentTransform();
  self.color = {multiplyBytes(color_.r, parent.color.r), multiplyBytes(color_.g, parent.color.g),
                multiplyBytes(color_.b, parent.color.b)};
  self.opacity = multiplyBytes(opacity_, parent.opacity);
  return self;
}

void Node::visit(Renderer& renderer, const VisitState& parent) {
  if (!visible_) return;
  VisitState self = stateUnder(parent);
  // One test drops the whole subtree, so bounds that are too small would make visible children
  // vanish. Without a clip nothing is dropped here.
  if (self.clipped && !overlaps(self.toWorld.apply(subtreeBounds()), self.clip)) return;
  VisitState below = self;
  // Without cascading, the children start from a neutral tint; the node itself is still drawn with
  // its full state.
  if (!cascadeColor_) below.color = Color3B::WHITE;
  if (!cascadeOpacity_) below.opacity = 255;
  // This is the live list, not a copy, so drawing code must not add or remove children of this
  // node. With z-orders -1, 0 and 2, the first is drawn behind the node's own picture and the
  // other two over it.
  const auto& children = getChildren();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) children[i]->visit(renderer, below);
  draw(renderer, self);
  for (; i < children.size(); ++i) children[i]->visit(renderer, below);
}

void Node::draw(Renderer&, const VisitState&) {}

bool Node::isShown(const Node* root) const {
  if (!root) {
    // Without a root the answer covers all ancestors and is cached. It says nothing about running,
    // which layOutRequested checks separately.
    if (!shownKnown_) {
      shown_ = visible_ && (!parent_ || parent_->isShown());
      shownKnown_ = true;
    }
    return shown_;
  }
  // The root's own visibility counts as well, and a root that is not above this node gives false.
  for (const Node* above = this; above; above = above->getParent()) {
    if (!above->isVisible()) return false;
    if (above == root) return true;
  }
  return false;
}

std::string Node::getDescription() const {
  char text[160];
  // Longer descriptions are cut to 159 characters and the closing null.
  std::snprintf(text, sizeof text, "%s tag=%d name='%s' at (%g, %g) z=%d%s", getTypeName().c_str(), tag_, name_.c_str(),
                static_cast<double>(position_.x), static_cast<double>(position_.y), localZOrder_,
                visible_ ? "" : " hidden");
  return text;
}

std::string Node::getTypeName() const {
  // Gives the type of the actual object, so subclasses need no override.
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  // The demangled name is allocated with malloc and is the caller's to free; on failure it is
  // null, which free accepts, and the raw name is used.
  std::free(demangled);
  return name;
}

}  // namespace engine
