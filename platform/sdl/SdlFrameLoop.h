#pragma once

#include <functional>
#include <memory>

namespace engine {
class Renderer;
}
class SdlInput;

// The director's view of a frame of that many pixels and the renderer drawing it, before the game's launch:
// textures get their pixels only while a drawing backend exists.
void prepareFrame(int width, int height, std::unique_ptr<engine::Renderer> renderer);

// What the app around the loop does each frame: `passTime` before the step, with the real time since the
// last frame; `afterFrame` after it (false ends the loop).
struct FrameHooks {
  std::function<void(double seconds)> passTime;
  std::function<bool(double seconds)> afterFrame;
};

// Steps the director in real time, a frame at its animation interval, until SDL's events (handed to `input`
// first each frame) end the app or a hook does. A frame that took longer than a quarter second (the window
// being dragged, a debugger stop) counts as that long, so the game's timers do not leap ahead.
void runFrameLoop(SdlInput& input, const FrameHooks& hooks);
