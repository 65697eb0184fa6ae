#include "scenes/record/RunPicture.h"

#include <algorithm>

#include "engine/base/Color.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "rules/Record.h"
#include "scenes/common/Labels.h"
#include "services/Formatted.h"
#include "services/LocalizedName.h"

namespace run_picture {
namespace {

constexpr int kNoDeathPicture = -1;
// The texts run from x 85 of the picture to the cause's icon at its right end, and stay above its bottom edge.
constexpr float kTextLeft = 85;
constexpr float kIconRoom = 100;
constexpr float kDescriptionY = 18;

// Shrinks a label that is wider than the room it has.
void fitWidth(engine::Label& label, float room) {
  const float width = label.getContentSize().width;
  if (width > room) label.setScale(room / width);
}

}  // namespace

int descriptionFontSize(const std::string& description) {
  if (description.empty()) return static_cast<int>(kDescriptionFontSize);
  float shrunk = kDescriptionFontSize / (static_cast<float>(description.size()) / kDescriptionFullSizeBytes);
  return static_cast<int>(std::min(shrunk, kDescriptionFontSize));
}

engine::RefPtr<engine::Sprite> create(const Record& run) {
  auto picture = engine::Sprite::createWithSpriteFrameName(
      localizedName(formatted("rec_death_%02d.png", run.deathIndex == kNoDeathPicture ? 0 : run.deathIndex)));
  picture->addChild(
      makeGameLabel(std::to_string(run.days), kDaysFontSize, engine::Color3B::BLACK, {0.5f, 0.5f}, {40, 45}));
  const float room = picture->getContentSize().width - kTextLeft - kIconRoom;
  auto* reason = picture->addChild(
      makeGameLabel(run.reason, kReasonFontSize, engine::Color3B::BLACK, {0.0f, 0.5f}, {kTextLeft, 50}));
  fitWidth(*reason, room);
  auto* description =
      picture->addChild(makeGameLabel(run.description, static_cast<float>(descriptionFontSize(run.description)),
                                      engine::Color3B::RED, {0.0f, 0.5f}, {kTextLeft, kDescriptionY}));
  fitWidth(*description, room);
  return picture;
}

}  // namespace run_picture
