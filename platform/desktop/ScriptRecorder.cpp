/*
 * Turns a run's input into script lines. The time that passTime adds up is written by writeWait,
 * which goes before each command, so the file holds the wait leading up to a command and then the
 * command. writeOptions has to come before the first command, as its line is read from the top of
 * the script; playbackOptions builds the words for it.
 */
#include "platform/desktop/ScriptRecorder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "platform/desktop/DesktopOptions.h"

namespace {

const char* languageName(int language) {
  switch (language) {
    case engine::kLanguageJapanese:
      return "ja";
    case engine::kLanguageFrench:
      return "fr";
    // Any other language is written as en, so a new one needs its own case to play back in its own
    // language.
    default:
      return "en";
  }
}

}  // namespace

std::unique_ptr<ScriptRecorder> ScriptRecorder::create(const std::string& path, std::string& error) {
  // The temporary stream empties the file and is closed again before the recorder is built, so an
  // unwritable path shows here and not in the middle of a run.
  if (!std::ofstream(path, std::ios::trunc | std::ios::binary)) {
    error = "cannot write the recording to " + path + "; check its folder exists and is writable";
    return nullptr;
  }
  return std::unique_ptr<ScriptRecorder>(new ScriptRecorder(path));
}

ScriptRecorder::~ScriptRecorder() { writeWait(); }

void ScriptRecorder::writeOptions(const std::vector<std::string>& options) {
  file_.append(formatScriptOptions(options));
}

// The first frame's time is not counted: a script's first line runs at its end.
void ScriptRecorder::passTime(double seconds) {
  if (firstFramePassed_) time_ += seconds;
  firstFramePassed_ = true;
}

void ScriptRecorder::record(const InputEvent& event) {
  using In = InputEvent::Kind;
  using Out = ScriptCommand::Kind;
  // The script line of each kind of input.
  static constexpr std::pair<In, Out> kLines[] = {{In::Tap, Out::TapPoint},          {In::FingerDown, Out::FingerDown},
                                                  {In::FingerMove, Out::FingerMove}, {In::FingerUp, Out::FingerUp},
                                                  {In::Wheel, Out::Wheel},           {In::Key, Out::Key},
                                                  {In::Background, Out::Background}, {In::Foreground, Out::Foreground}};
  ScriptCommand command{};
  for (const auto& [in, out] : kLines) {
    if (in == event.kind) command.kind = out;
  }
  command.point = event.point;
  // A wheel line without its point would be played at the middle of the screen.
  command.hasPoint = true;
  command.notches = event.notches;
  command.key = event.key;
  record(command);
}

void ScriptRecorder::record(const ScriptCommand& command) {
  writeWait();
  file_.append(formatScriptCommand(command));
}

void ScriptRecorder::writeWait() {
  // The game sets its frame rate at its launch, before any input.
  const double frameSeconds = engine::Director::getInstance()->getAnimationInterval();
  // The total is rounded, not the gap since the last line, so rounding errors do not add up. At 60
  // frames a second, commands at 0.024 s and 0.048 s fall on frames 1 and 3 (1.44 and 2.88
  // rounded); rounding each gap would give 1 and 2.
  long long frames = std::llround(time_ / frameSeconds);
  // A wait line holds at most a day; a day is a whole number of frames.
  const long long longestWait = std::llround(kLongestScriptWait / frameSeconds);
  // With no new frame since the last wait nothing is written, so commands of the same frame follow
  // each other directly.
  while (frames > framesWritten_) {
    long long step = std::min(frames - framesWritten_, longestWait);
    ScriptCommand wait{};
    wait.kind = ScriptCommand::Kind::Wait;
    wait.seconds = static_cast<double>(step) * frameSeconds;
    file_.append(formatScriptCommand(wait));
    framesWritten_ += step;
  }
}

std::vector<std::string> playbackOptions(const DesktopOptions& options, int language, int width, int height) {
  std::vector<std::string> words;
  if (options.seed) words.insert(words.end(), {"--seed", std::to_string(*options.seed)});
  if (options.now) words.insert(words.end(), {"--now", std::to_string(static_cast<long long>(*options.now))});
  words.insert(words.end(), {"--start", options.start});
  if (options.galleryPage != 1) words.insert(words.end(), {"--page", std::to_string(options.galleryPage)});
  words.insert(words.end(),
               {"--lang", languageName(language), "--size", std::to_string(width) + "x" + std::to_string(height)});
  return words;
}
