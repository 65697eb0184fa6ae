#pragma once

#include <functional>
#include <string>

namespace engine {
class Label;
class Menu;
class Node;
}  // namespace engine

// The rewarded video's two dialogs as the game and the record screens show them, each inside a makeDialog:
// the offer (Taru's explanation, stop and watch) and the reward (Taru's line, what was earned, OK). Each
// screen names the buttons its own way (docs/script.md).

// A button of a video dialog: its node name and what a tap does.
struct VideoDialogButton {
  std::string name;
  std::function<void()> action;
};

// Adds the offer's explanation and its stop and watch buttons to `dialog`; returns the buttons' menu.
engine::Menu* addVideoOfferBody(engine::Node& dialog, VideoDialogButton stop, VideoDialogButton watch);

// The reward dialog's parts a screen changes afterwards.
struct VideoRewardBody {
  engine::Label* earned;
  engine::Menu* menu;
};
// Adds Taru's line, the line `earned` (node name `earnedName`, "" for none) and the OK button of the sprite
// frames `okOff` / `okOn` (each screen has them in its own sheets) to `dialog`.
VideoRewardBody addVideoRewardBody(engine::Node& dialog, const std::string& earnedName, const std::string& earned,
                                   VideoDialogButton ok, const std::string& okOff, const std::string& okOn);
