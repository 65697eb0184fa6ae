#pragma once

// The game screen's sound effects.
inline constexpr const char* kEatSound = "sounds/S321-1014.mp3";
// Don't eat, the watch dialog's stop and the taru power dialog's cancel.
inline constexpr const char* kLeaveSound = "sounds/S321-0602.mp3";
inline constexpr const char* kSurvivedEatingSound = "sounds/S321-0125.mp3";
// Survived a day without eating, or a day of nothing found.
inline constexpr const char* kSurvivedHungrySound = "sounds/S081-0709.mp3";
inline constexpr const char* kDeathSound = "sounds/S331-022.mp3";
// The taru power button and a taru power choice applied.
inline constexpr const char* kTaruPowerSound = "sounds/S171-68.mp3";
// Every other button, and the sound switched on.
inline constexpr const char* kGameButtonSound = "sounds/S391-022.mp3";
