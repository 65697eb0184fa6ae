#pragma once

// The header's sound switch: all sound off, or on again with the button sound and the screen's `music`.
// Returns whether sound is on now.
bool switchSound(const char* music);
// The sound switch's picture for that state.
const char* soundSwitchPicture(bool on);
