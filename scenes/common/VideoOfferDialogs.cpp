/*
 * Fills a dialog made elsewhere with the text and buttons of the video offer or of its reward.
 * Everything is placed from the screen's centre, so the dialog has to lie at the origin. The
 * dialog owns what is added; callers get bare pointers for switching the menu and changing the
 * amount line.
 */
#include "scenes/common/VideoOfferDialogs.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "frame/Game.h"
#include "scenes/common/Buttons.h"
#include "scenes/common/Labels.h"
#include "services/LocaleManager.h"
#include "services/LocalizedName.h"

namespace {
constexpr float kTextSize = 28;
constexpr float kEarnedSize = 40;
constexpr int kTextZ = 20;
constexpr int kOfferMenuZ = 1;
constexpr int kRewardMenuZ = 5;

engine::Label* addText(engine::Node& dialog, const std::string& text, float size, float y) {
  return dialog.addChild(makeGameLabel(text, size, engine::Color3B::BLACK, {0.5f, 0.5f}, {Game::SCREEN_CENTER.x, y}),
                         kTextZ);
}
}  // namespace

// The offer's pictures go through localizedName here, whereas addVideoRewardBody uses its OK
// pictures as given, so its caller chooses the final names.
engine::Menu* addVideoOfferBody(engine::Node& dialog, VideoDialogButton stop, VideoDialogButton watch) {
  const engine::Vec2 c = Game::SCREEN_CENTER;
  addText(dialog, LocalizedString("TEXT_VIDEO_OFFER", ""), kTextSize, c.y + 30);
  return dialog.addChild(
      makeGameMenu(
          {makeGameButton(stop.name, localizedName("btn_yame_off.png"), localizedName("btn_yame_on.png"),
                          {c.x, c.y - 180}, std::move(stop.action)),
           makeGameButton(watch.name, localizedName("turupower/btn_watch_off.png"),
                          localizedName("turupower/btn_watch_on.png"), {c.x, c.y - 80}, std::move(watch.action))}),
      kOfferMenuZ);
}

VideoRewardBody addVideoRewardBody(engine::Node& dialog, const std::string& earnedName, const std::string& earned,
                                   VideoDialogButton ok, const std::string& okOff, const std::string& okOn) {
  const engine::Vec2 c = Game::SCREEN_CENTER;
  addText(dialog, LocalizedString("TEXT_VIDEO_REWARD", ""), kTextSize, c.y + 20);
  // May start empty: the label is still created and returned, so the amount can be set later.
  engine::Label* earnedLine = addText(dialog, earned, kEarnedSize, c.y - 80);
  earnedLine->setName(earnedName);
  engine::Menu* menu = dialog.addChild(
      makeGameMenu({makeGameButton(ok.name, okOff, okOn, {c.x, c.y - 170}, std::move(ok.action))}), kRewardMenuZ);
  return {earnedLine, menu};
}
