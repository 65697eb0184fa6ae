/*
 * Steps through a list of script commands, carrying out as many per call of run() as need no time
 * between them. execute() starts a command and, for a wait, a drag or a screenshot, leaves state
 * behind (wait_, drag_, captureLine_) that makes run() stop and look again on the next frame. A
 * failure is kept as text in error_, which also marks the script as failed from then on.
 */
#include "platform/desktop/ScriptRunner.h"

#include <signal.h>
#include <unistd.h>

#include "engine/base/FrameTiming.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/NamedTap.h"
#include "platform/desktop/SceneDump.h"
#include "platform/sdl/SdlInput.h"

namespace {

// A hidden node cuts off its whole subtree, while a visible one that is unnamed or not seen is
// left out by itself and its children are still searched.
void addShownNames(const engine::Node* node, std::string& names) {
  if (!node->isVisible()) return;
  if (!node->getName().empty() && engine::isSeen(*node)) names += (names.empty() ? "" : ", ") + node->getName();
  for (const auto& child : node->getChildren()) addShownNames(child.get(), names);
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, SdlInput& input)
    : commands_(std::move(commands)), input_(input) {}

ScriptRunner::State ScriptRunner::run(double elapsed) {
  if (!error_.empty()) return State::Failed;
  // While the screenshot is pending, run() returns before adding elapsed, so the script's clock
  // stands still until the result is in.
  if (captureLine_) {
    if (!captured_->has_value()) {
      // A frame is drawn only while the game is in the foreground.
      if (engine::Director::getInstance()->isAnimating()) return State::Running;
      error_ = "line " + std::to_string(*captureLine_) + ": no frame is drawn while the game is in the background;" +
               " take the screenshot after foreground";
      return State::Failed;
    }
    // The first star reaches the shared optional, the second the callback's answer: false means
    // the save failed.
    if (!**captured_) {
      error_ = "line " + std::to_string(*captureLine_) + ": could not save the screenshot to " + captureFile_ +
               "; check the folder exists and is writable";
      return State::Failed;
    }
    captureLine_.reset();
  }
  waited_ += elapsed;
  // The drag moves before the clock is reset below, since its position comes from waited_ and
  // wait_.
  if (drag_) moveDrag();
  if (!engine::hasReached(waited_, wait_)) return State::Running;
  // Time beyond the wait is dropped, not carried over: a wait of 0.05 s at 0.02 s a frame ends on
  // the third frame, at 0.06 s, and the next wait starts from zero.
  wait_ = waited_ = 0.0;
  while (next_ < commands_.size()) {
    const ScriptCommand& command = commands_[next_++];
    if (!execute(command)) return State::Failed;
    // A drag or a screenshot stops the loop even with no wait set, as each needs a later frame to
    // finish. If it was the last command, Finished comes from a later call.
    if (!engine::hasReached(waited_, wait_) || captureLine_ || drag_) return State::Running;
  }
  return State::Finished;
}

// Gives false so that a caller can set the error and return in one expression.
bool ScriptRunner::fail(const ScriptCommand& command, const std::string& reason) {
  error_ = "line " + std::to_string(command.line) + ": " + reason;
  return false;
}

// One move a frame along the line; the last frame moves to its end and lifts the finger.
void ScriptRunner::moveDrag() {
  engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  if (engine::hasReached(waited_, wait_)) {
    // The end point is used as it stands because waited_ may have run past wait_, which would put
    // the finger beyond the line.
    input_.move(view->toFramePixel(drag_->to));
    input_.release(view->toFramePixel(drag_->to));
    drag_.reset();
    return;
  }
  // The share of the drag's time gone by: 0.125 s into a drag of 0.5 s gives 0.25, so a drag from
  // x 100 to x 300 is at x 150.
  float along = static_cast<float>(waited_ / wait_);
  input_.move(view->toFramePixel(drag_->point + (drag_->to - drag_->point) * along));
}

bool ScriptRunner::execute(const ScriptCommand& command) {
  engine::Director* director = engine::Director::getInstance();
  engine::GLView* view = director->getOpenGLView();
  switch (command.kind) {
    case ScriptCommand::Kind::TapPoint:
      input_.tap(view->toFramePixel(command.point));
      return true;
    case ScriptCommand::Kind::TapName:
      return tapNamed(command);
    case ScriptCommand::Kind::Drag:
      input_.press(view->toFramePixel(command.point));
      // The finger goes down now; its first move comes with the next run().
      drag_ = command;
      wait_ = command.seconds;
      return true;
    case ScriptCommand::Kind::FingerTap: {
      std::string reason;
      return input_.fingerTap(view->toFramePixel(command.point), reason) || fail(command, reason);
    }
    case ScriptCommand::Kind::FingerDown:
      input_.press(view->toFramePixel(command.point));
      return true;
    case ScriptCommand::Kind::FingerMove:
      input_.move(view->toFramePixel(command.point));
      return true;
    case ScriptCommand::Kind::FingerUp:
      input_.release(view->toFramePixel(command.point));
      return true;
    case ScriptCommand::Kind::Wheel: {
      engine::Size screen = director->getVisibleSize();
      engine::Vec2 at = command.hasPoint ? command.point : engine::Vec2(screen.width / 2, screen.height / 2);
      input_.wheel(command.notches, view->toFramePixel(at));
      return true;
    }
    case ScriptCommand::Kind::Wait:
      wait_ = command.seconds;
      return true;
    case ScriptCommand::Kind::Key:
      input_.sendKey(command.key);
      return true;
    case ScriptCommand::Kind::Background:
      input_.setInBackground(true);
      return true;
    case ScriptCommand::Kind::Foreground:
      input_.setInBackground(false);
      return true;
    case ScriptCommand::Kind::Screenshot: {
      // The callback holds its own share of this result, so it has somewhere valid to write even
      // if the runner is gone by then. A fresh one for each screenshot keeps an earlier answer
      // from being taken for this one.
      captured_ = std::make_shared<std::optional<bool>>();
      captureLine_ = command.line;
      captureFile_ = command.text;
      director->getRenderer()->captureFrame(
          command.text, [result = captured_](bool succeeded, const std::string&) { *result = succeeded; });
      return true;
    }
    case ScriptCommand::Kind::Dump: {
      std::string reason;
      // The dump reports its result within this call, so unlike a screenshot it needs no later
      // frame.
      return writeSceneDump(command.text, reason) || fail(command, reason);
    }
    case ScriptCommand::Kind::Kill:
      // As a crash ends it: nothing is flushed, closed or torn down.
      kill(getpid(), SIGKILL);
      // 137 is 128 + 9, the status a shell reports for a process ended by SIGKILL.
      _exit(137);
  }
  return true;
}

// Taps the centre of the node's box through the ordinary tap path. When neither root has the name,
// the error lists the names that could have been used.
bool ScriptRunner::tapNamed(const ScriptCommand& command) {
  engine::Director* director = engine::Director::getInstance();
  // The overlay is drawn over the scene, so a node of the name there is the one on top.
  const engine::Node* roots[] = {director->getNotificationNode(), director->getRunningScene()};
  for (const engine::Node* root : roots) {
    if (!root) continue;
    if (const engine::Node* node = engine::topmostShownNamed(root, command.text)) {
      input_.tap(director->getOpenGLView()->toFramePixel(engine::worldBox(node).getCenter()));
      return true;
    }
  }
  std::string names;
  for (const engine::Node* root : roots) {
    if (root) addShownNames(root, names);
  }
  return fail(command, "no shown node is named \"" + command.text +
                           "\"; the shown names are: " + (names.empty() ? "(none)" : names));
}
