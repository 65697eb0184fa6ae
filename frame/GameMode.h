#pragma once

// How a run of the app behaves; the app starts in Release.
enum class GameMode { Cheat = 0, Debug = 1, DebugAndCheat = 2, Hint = 3, Release = 4, Unknown = 5 };

// The name the log gives a mode: "Cheat", "Debug", "Debug & Cheat", "Hint", "Release", else "Unknown".
const char* gameModeName(int mode);
