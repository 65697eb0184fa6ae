#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/director/EventDispatcher.h"
#include "engine/director/GLView.h"
#include "engine/director/Scheduler.h"
#include "engine/director/Transition.h"
#include "engine/render/Renderer.h"

namespace engine {

class Node;
class Scene;

// The one frame loop: the scene stack, the view and its design resolution, and the
// services every node uses (scheduler, actions, input). The app loop, and tests, call
// step(dt) once per frame; it does, in order:
//   1. the frame hooks (engine services such as the HTTP client),
//   2. the scheduler (updates and interval callbacks),
//   3. the actions,
//   4. the running transition, ended when its time is up,
//   5. the scene switches asked for before this point,
//   6. the draw: the running scene (or the transition) visited into the renderer, then
//      the notification node over it.
// Scene switches asked for at any time are queued and applied at step 5, so no scene
// leaves in the middle of its own callback; one asked for during step 5 (from a
// lifecycle hook) waits for the next frame.
class Director {
 public:
  static Director* getInstance();

  // Back to the state of a fresh process: scenes exit and are released, schedules,
  // actions and listeners dropped, the view and renderer removed, animation stopped.
  // Frame hooks stay: they belong to the services that added them.
  void reset();

  void setOpenGLView(RefPtr<GLView> view) { view_ = std::move(view); }
  GLView* getOpenGLView() const { return view_.get(); }
  // The design area after the resolution policy; empty without a view.
  Size getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;

  void setRenderer(std::unique_ptr<Renderer> renderer);
  Renderer* getRenderer() const { return renderer_.get(); }

  // The interval the app loop should call step() at.
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }
  // While stopped, step() does nothing at all: no time passes for the game.
  void startAnimation() { animating_ = true; }
  void stopAnimation() { animating_ = false; }
  bool isAnimating() const { return animating_; }
  // A node drawn over every scene and transition, outside the scene stack: the platform's
  // own windows (the desktop's loading indicator and dialog). It never runs (no actions or
  // schedules) and gets no input through the dispatcher: the platform routes touches to it.
  void setNotificationNode(RefPtr<Node> node);
  Node* getNotificationNode() const { return notificationNode_.get(); }
  // Frame statistics (frames per second) drawn in the bottom-left corner.
  void setDisplayStats(bool shown) { displayStats_ = shown; }
  bool isDisplayStats() const { return displayStats_; }

  void step(float dt);
  std::uint64_t getTotalFrames() const { return totalFrames_; }

  // A function called at the start of every frame with its dt; returns an id for removal.
  int addFrameHook(std::function<void(float)> hook);
  void removeFrameHook(int id);

  // The first scene; also starts the animation.
  void runWithScene(RefPtr<Scene> scene);
  // Without a transition the switch happens at once (within step 5); with one, both
  // scenes run until it ends. Lifecycle order with a transition:
  //   outgoing.onExitTransitionDidStart, incoming.onEnter, ...the transition plays...,
  //   outgoing.onExit, incoming.onEnterTransitionDidFinish, outgoing.cleanup
  // (a pushed-over scene is not cleaned up: it is entered again when the top is popped).
  void replaceScene(RefPtr<Scene> scene, std::unique_ptr<Transition> transition = nullptr);
  void pushScene(RefPtr<Scene> scene, std::unique_ptr<Transition> transition = nullptr);
  void popScene();
  // The top of the stack: the incoming scene while a transition plays. Null before the
  // first scene is applied.
  Scene* getRunningScene() const;
  bool isInTransition() const { return transition_.has_value(); }

  Scheduler* getScheduler() { return &scheduler_; }
  ActionManager* getActionManager() { return &actionManager_; }
  EventDispatcher* getEventDispatcher() { return &eventDispatcher_; }

 private:
  enum class SwitchKind { Replace, Push, Pop };
  struct SceneSwitch {
    SwitchKind kind;
    RefPtr<Scene> scene;
    std::unique_ptr<Transition> transition;
  };
  struct RunningTransition {
    std::unique_ptr<Transition> transition;
    RefPtr<Scene> outgoing;
    RefPtr<Scene> incoming;
    bool cleanupOutgoing;
    double elapsed = 0.0;
  };
  struct FrameHook {
    int id;
    std::function<void(float)> hook;
    bool removed = false;
  };

  Director();
  void runFrameHooks(float dt);
  void advanceTransition(float dt);
  void applyPendingSwitches();
  void apply(SceneSwitch change);
  void switchScenes(RefPtr<Scene> outgoing, RefPtr<Scene> incoming, std::unique_ptr<Transition> transition,
                    bool cleanupOutgoing);
  void finishTransition();
  void updateInputRoot();
  void draw(float dt);
  void drawStats(float dt);

  RefPtr<GLView> view_;
  std::unique_ptr<Renderer> renderer_;
  Scheduler scheduler_;
  ActionManager actionManager_;
  EventDispatcher eventDispatcher_;

  std::vector<RefPtr<Scene>> stack_;
  std::deque<SceneSwitch> pending_;
  std::optional<RunningTransition> transition_;
  RefPtr<Node> notificationNode_;

  std::vector<std::unique_ptr<FrameHook>> frameHooks_;
  int nextHookId_ = 1;

  double animationInterval_ = 1.0 / 60.0;
  bool animating_ = false;
  bool displayStats_ = false;
  std::uint64_t totalFrames_ = 0;
  double statsTime_ = 0.0;
  int statsFrames_ = 0;
  float shownFramesPerSecond_ = 0.0f;
};

}  // namespace engine
