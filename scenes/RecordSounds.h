#pragma once

// The sounds of the record screen and its dialogs.
inline constexpr const char* kRecordMusic = "sounds/088-odorou.mp3";
inline constexpr const char* kButtonSound = "sounds/S391-022.mp3";
inline constexpr const char* kCancelSound = "sounds/S321-0602.mp3";
inline constexpr const char* kConfirmSound = "sounds/NSE-S441-048.mp3";
