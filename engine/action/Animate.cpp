/*
 * Maps an interval's progress from 0 to 1 onto an index into the frame names and hands the target
 * a name only when that index changes. Starting the action finds the target's frame interface and
 * forgets what was shown, and each update relies on both.
 */
#include "engine/action/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/action/SpriteFrameTarget.h"
#include "engine/base/FrameTiming.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<Animate> Animate::create(std::vector<std::string> frameNames, float delayPerFrame) {
  return std::make_unique<Animate>(std::move(frameNames), delayPerFrame);
}

// The base is initialised before the member, so the size is read before the names are moved away.
Animate::Animate(std::vector<std::string> frameNames, float delayPerFrame)
    : ActionInterval(delayPerFrame * static_cast<float>(frameNames.size())), frameNames_(std::move(frameNames)) {}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  frameTarget_ = dynamic_cast<SpriteFrameTarget*>(target);
  if (!frameTarget_) log("Animate: node '%s' cannot show sprite frames; run it on a Sprite", target->getName().c_str());
  anyShown_ = false;
}

void Animate::update(float t) {
  if (!frameTarget_ || frameNames_.empty()) return;
  // The epsilon keeps a frame boundary that the frame times reach only roughly on time.
  double position = static_cast<double>(t) * static_cast<double>(frameNames_.size()) + kTimeEpsilon;
  // With 4 names, t = 0.5 gives frame 2; t = 1 gives 4, which is held to 3, the last.
  std::size_t frame = std::min(static_cast<std::size_t>(std::floor(position)), frameNames_.size() - 1);
  if (anyShown_ && frame == shownFrame_) return;
  shownFrame_ = frame;
  anyShown_ = true;
  frameTarget_->setSpriteFrame(frameNames_[frame]);
}

}  // namespace engine
