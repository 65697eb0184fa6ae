#pragma once

#include <string>

namespace engine {

// Plays `frames` frames of the director, `frameSeconds` of game time each, drawn by an
// offscreen software renderer the size of the view's frame (the design size without a view),
// and saves the last one as a PNG at `pngPath`: the game without a display. The
// director keeps that renderer. False, with one log line, when nothing was drawn (no
// frames, or animation stopped), the renderer could not be made or the file written.
bool renderFramesToPng(int frames, const std::string& pngPath, float frameSeconds = 1.0f / 60.0f);

}  // namespace engine
