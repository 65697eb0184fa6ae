#pragma once

#include <array>

// The asset files the code names besides the sprite sheets' frames: the sounds the screens play and the
// start-up preloads, and the share picture.

// The screens' music.
inline constexpr const char* kGameMusic = "sounds/034-manner.mp3";
inline constexpr const char* kHomeMusic = "sounds/080-t_battle.mp3";
inline constexpr const char* kRecordMusic = "sounds/088-odorou.mp3";
// What the start-up preloads: a waltz no screen plays, then the screens' music.
inline constexpr std::array<const char*, 4> kPreloadedMusic = {"sounds/bgm.mp3", kGameMusic, kHomeMusic, kRecordMusic};

// Every button without a sound of its own, and the sound switched on.
inline constexpr const char* kButtonSound = "sounds/S391-022.mp3";
// Eat, and the home screen's start.
inline constexpr const char* kEatSound = "sounds/S321-1014.mp3";
// Don't eat, and every stop and cancel of the dialogs.
inline constexpr const char* kCancelSound = "sounds/S321-0602.mp3";
// The food card's switch-off and switch-on paid.
inline constexpr const char* kConfirmSound = "sounds/NSE-S441-048.mp3";
inline constexpr const char* kSurvivedEatingSound = "sounds/S321-0125.mp3";
// Survived a day without eating, or a day of nothing found.
inline constexpr const char* kSurvivedHungrySound = "sounds/S081-0709.mp3";
inline constexpr const char* kDeathSound = "sounds/S331-022.mp3";
// The taru power button and a taru power choice applied.
inline constexpr const char* kTaruPowerSound = "sounds/S171-68.mp3";

// The picture the device's share sheet attaches: the start-up's share and the home screen's.
inline constexpr const char* kSharePicture = "share.png";
