#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/Script.h"

class SdlInput;

// Plays a script's commands against the running game through the same input paths as the window (taps and
// keys reach the device overlay first). The app loop calls run() after each frame with the time since the
// last call: a wait holds the script until that much time has passed, a drag until it has moved the finger
// along its line (one move a frame) and lifted it, a screenshot until the next frame has been drawn and saved.
class ScriptRunner {
 public:
  enum class State { Running, Finished, Failed };

  ScriptRunner(std::vector<ScriptCommand> commands, SdlInput& input);

  State run(double elapsed);
  // "line N: reason" once run() gave Failed.
  const std::string& error() const { return error_; }

 private:
  // False, with error_ set, when the command cannot be done.
  bool execute(const ScriptCommand& command);
  bool tapNamed(const ScriptCommand& command);
  void moveDrag();
  bool fail(const ScriptCommand& command, const std::string& reason);

  std::vector<ScriptCommand> commands_;
  SdlInput& input_;
  std::size_t next_ = 0;
  // The wait of the last line run, and the time run() has been given since.
  double wait_ = 0.0;
  double waited_ = 0.0;
  // The drag under way: it lasts the wait.
  std::optional<ScriptCommand> drag_;
  // The screenshot of this line waits for its frame; the renderer's callback fills in the result.
  std::optional<int> captureLine_;
  std::shared_ptr<std::optional<bool>> captured_;
  std::string captureFile_;
  std::string error_;
};
