/*
 * Runs the game frame by frame and carries each scene from entry to cleanup. Requests to switch
 * scenes only add to a queue; once per frame the queue is drained, each entry changes the stack
 * and then runs the lifecycle hooks of the scenes involved. A switch with a transition parks both
 * scenes in a record that later frames advance and finally close. The stack already has the
 * incoming scene on top during that time, so the record alone decides whether input is held back
 * and what is drawn.
 */
#include "engine/director/Director.h"

#include <cstdio>

#include "engine/base/FrameTiming.h"
#include "engine/base/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
constexpr float kStatsFontSize = 24.0f;
constexpr float kStatsMargin = 4.0f;
}  // namespace

// Never destroyed: nodes released during program exit still reach its services.
Director* Director::getInstance() {
  static Director* instance = new Director();
  return instance;
}

Director::Director() : renderer_(std::make_unique<NullRenderer>()) {}

// The transition is finished before the stack is emptied, because a replaced outgoing scene is
// held only by the transition record and still needs its exit and cleanup.
void Director::reset() {
  pending_.clear();
  finishTransition();
  while (!stack_.empty()) {
    RefPtr<Scene> scene = stack_.back();
    stack_.pop_back();
    // A scene that was pushed over has already exited, so it gets only the cleanup.
    if (scene->isRunning()) {
      scene->onExitTransitionDidStart();
      scene->onExit();
    }
    scene->cleanup();
  }
  // Exit and cleanup hooks may have queued new switches; these are dropped too.
  pending_.clear();
  updateInputRoot();
  scheduler_.unscheduleAll();
  actionManager_.removeAllActions();
  eventDispatcher_.removeAllListeners();
  view_.reset();
  notificationNode_.reset();
  renderer_ = std::make_unique<NullRenderer>();
  animationInterval_ = 1.0 / 60.0;
  animating_ = false;
  displayStats_ = false;
  totalFrames_ = 0;
  statsTime_ = 0.0;
  statsFrames_ = 0;
  shownFramesPerSecond_ = 0.0f;
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size(); }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size(); }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2(); }

// Null installs a NullRenderer, so draw() can use renderer_ without a check.
void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
  renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void Director::setNotificationNode(RefPtr<Node> node) { notificationNode_ = std::move(node); }

void Director::step(float dt) {
  // Checked once per frame: a hook or callback that stops the animation still lets this frame run
  // to its draw.
  if (!animating_) return;
  ++totalFrames_;
  runFrameHooks(dt);
  scheduler_.update(dt);
  actionManager_.update(dt);
  advanceTransition(dt);
  applyPendingSwitches();
  draw(dt);
}

int Director::addFrameHook(std::function<void(float)> hook) {
  frameHooks_.push_back(std::make_unique<FrameHook>(FrameHook{nextHookId_, std::move(hook)}));
  return nextHookId_++;
}

// Only marks the hook, which is skipped from now on, even later in the same frame; runFrameHooks()
// does the erasing. An unknown id changes nothing.
void Director::removeFrameHook(int id) {
  for (auto& hook : frameHooks_) {
    if (hook->id == id) hook->removed = true;
  }
}

// A hook may add or remove hooks: those added now run from the next frame, removed
// ones are erased after the loop.
void Director::runFrameHooks(float dt) {
  std::size_t count = frameHooks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (frameHooks_[i]->removed) continue;
    // The call goes to a copy, so state a hook keeps by value does not carry over to the next
    // frame.
    auto hook = frameHooks_[i]->hook;
    hook(dt);
  }
  frameHooks_.erase(
      std::remove_if(frameHooks_.begin(), frameHooks_.end(), [](const auto& hook) { return hook->removed; }),
      frameHooks_.end());
}

void Director::runWithScene(RefPtr<Scene> scene) {
  if (!stack_.empty() || !pending_.empty()) {
    log("Director::runWithScene: a scene already runs; replacing it (use replaceScene for later scenes)");
    replaceScene(std::move(scene));
  } else {
    pending_.push_back({SwitchKind::Push, std::move(scene), nullptr});
  }
  startAnimation();
}

void Director::replaceScene(RefPtr<Scene> scene, std::unique_ptr<Transition> transition) {
  if (!scene) {
    log("Director::replaceScene: no scene given; keeping the current one");
    return;
  }
  pending_.push_back({SwitchKind::Replace, std::move(scene), std::move(transition)});
}

void Director::pushScene(RefPtr<Scene> scene, std::unique_ptr<Transition> transition) {
  if (!scene) {
    log("Director::pushScene: no scene given; keeping the current one");
    return;
  }
  pending_.push_back({SwitchKind::Push, std::move(scene), std::move(transition)});
}

// Whether there is a scene to pop is decided when the switch is applied, since switches queued
// earlier may still change the stack.
void Director::popScene() { pending_.push_back({SwitchKind::Pop, nullptr, nullptr}); }

Scene* Director::getRunningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

// Runs before the pending switches, so a transition begun in this frame gets its first update in
// the next one. With a duration of 0.5 and 0.2 elapsed, update() receives 0.4.
void Director::advanceTransition(float dt) {
  if (!transition_) return;
  transition_->elapsed += dt;
  float duration = transition_->transition->getDuration();
  if (hasReached(transition_->elapsed, duration)) {
    finishTransition();
  } else {
    transition_->transition->update(static_cast<float>(transition_->elapsed / duration));
  }
}

// Switches asked for by the lifecycle hooks run here wait for the next frame.
void Director::applyPendingSwitches() {
  // The count is fixed first, and each entry leaves the queue before its hooks run, so switches
  // they add stay behind it.
  std::size_t count = pending_.size();
  for (std::size_t i = 0; i < count; ++i) {
    SceneSwitch change = std::move(pending_.front());
    pending_.pop_front();
    apply(std::move(change));
  }
}

void Director::apply(SceneSwitch change) {
  // A new switch ends a transition still playing at once.
  finishTransition();
  // Read after finishTransition(), and held here so that popping the stack cannot delete the scene
  // before its exit hooks have run.
  RefPtr<Scene> outgoing = stack_.empty() ? nullptr : stack_.back();
  switch (change.kind) {
    case SwitchKind::Replace:
      if (!stack_.empty()) stack_.pop_back();
      stack_.push_back(change.scene);
      switchScenes(outgoing, change.scene, std::move(change.transition), true);
      break;
    case SwitchKind::Push:
      stack_.push_back(change.scene);
      switchScenes(outgoing, change.scene, std::move(change.transition), false);
      break;
    case SwitchKind::Pop:
      if (stack_.empty()) {
        log("Director::popScene: no scene to pop");
        return;
      }
      stack_.pop_back();
      // Popping the last scene leaves no incoming one: the outgoing scene exits and is cleaned up,
      // and nothing runs.
      switchScenes(outgoing, stack_.empty() ? nullptr : stack_.back(), nullptr, true);
      break;
  }
}

void Director::switchScenes(RefPtr<Scene> outgoing, RefPtr<Scene> incoming, std::unique_ptr<Transition> transition,
                            bool cleanupOutgoing) {
  // A transition needs two scenes; for the first scene it is dropped and the switch is immediate.
  if (transition && outgoing && incoming) {
    outgoing->onExitTransitionDidStart();
    incoming->onEnter();
    transition->begin(outgoing.get(), incoming.get());
    transition_ = RunningTransition{std::move(transition), outgoing, incoming, cleanupOutgoing};
  } else {
    if (outgoing) {
      outgoing->onExitTransitionDidStart();
      outgoing->onExit();
      if (cleanupOutgoing) outgoing->cleanup();
    }
    if (incoming) {
      incoming->onEnter();
      incoming->onEnterTransitionDidFinish();
    }
  }
  updateInputRoot();
}

void Director::finishTransition() {
  if (!transition_) return;
  // Moved out and cleared before any hook runs, so hooks see no transition playing and a nested
  // call returns at once.
  RunningTransition finished = std::move(*transition_);
  transition_.reset();
  // A transition cut short by a new switch still lands on its final state.
  finished.transition->update(1.0f);
  finished.transition->end();
  finished.outgoing->onExit();
  finished.incoming->onEnterTransitionDidFinish();
  if (finished.cleanupOutgoing) finished.outgoing->cleanup();
  updateInputRoot();
}

// The dispatcher keeps a plain pointer, so this must follow every change to the stack or the
// transition.
void Director::updateInputRoot() { eventDispatcher_.setRoot(transition_ ? nullptr : getRunningScene()); }

void Director::draw(float dt) {
  Viewport viewport;
  if (view_) viewport = {view_->getFrameSize(), view_->getScaleX(), view_->getScaleY()};
  // Requested layouts are settled before anything is visited.
  Node::layOutRequested();
  renderer_->beginFrame(viewport);
  if (transition_) {
    transition_->transition->visit(*renderer_);
  } else if (Scene* scene = getRunningScene()) {
    scene->visit(*renderer_, VisitState());
  }
  if (notificationNode_) notificationNode_->visit(*renderer_, VisitState());
  if (displayStats_) drawStats(dt);
  renderer_->endFrame();
}

void Director::drawStats(float dt) {
  statsTime_ += dt;
  ++statsFrames_;
  // The rate is an average over at least one second: 32 frames of 0.03125 s show 32.0. Until the
  // first second has been counted, 0.0 is shown.
  if (statsTime_ >= 1.0) {
    shownFramesPerSecond_ = static_cast<float>(statsFrames_ / statsTime_);
    statsTime_ = 0.0;
    statsFrames_ = 0;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f fps", static_cast<double>(shownFramesPerSecond_));
  TextCommand stats;
  stats.fontSize = kStatsFontSize;
  Vec2 corner = getVisibleOrigin() + Vec2(kStatsMargin, kStatsMargin);
  stats.transform = AffineTransform::translation(corner.x, corner.y);
  stats.runs.push_back({text, Vec2(), Color4B(255, 255, 255, 255)});
  renderer_->drawText(stats);
}

}  // namespace engine
